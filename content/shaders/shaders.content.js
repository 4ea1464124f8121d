// The game's own shader programs. Textures and vertex colours arrive premultiplied.

const vertexShader = `attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
`;

const fragmentShader = (result) => `#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = ${result};
}
`;

export default function (pack) {
  pack.file('shaders/default.vsh', vertexShader);
  pack.file('shaders/default.fsh', fragmentShader('color'));
  pack.file('shaders/gray.fsh', fragmentShader('vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a)'));
}
