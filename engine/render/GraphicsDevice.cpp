/*
 * Paints the renderer's batches of textured quads with OpenGL ES 2, fitted and centred in the
 * frame, and reads a frame back as a picture. The constructor fills an index buffer that never
 * changes; each `paint()` uploads all vertices together and draws every batch from its own offset.
 * All of it, the destructor included, needs the GL context to be current.
 */
#include "engine/render/GraphicsDevice.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <cstddef>

namespace engine {
namespace {

using Vertex = Renderer::Vertex;

int pixel(float value)
{
    return static_cast<int>(std::lround(value));
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage)
{
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// ES 2 draw calls take no base vertex. Moving the start of the attributes instead lets every batch
// use the same indices from 0.
void pointAtVertices(std::size_t firstVertex)
{
    const auto attribute = [&](Shader::Attribute location, int count, GLenum type, std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into a buffer as pointers.
        const auto* start = reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + offset);
        // Bytes are normalised, so that a colour value of 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
        glEnableVertexAttribArray(location);
    };
    attribute(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(Shader::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void enable(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void clipTo(const Rect& clip, Size designSize, const Rect& viewport)
{
    // A clip that covers the whole design area needs no scissor test.
    enable(GL_SCISSOR_TEST, clip != Rect(Vec2(), designSize));
    const Transform toPixels{viewport.width / designSize.width,   0,          0,
                             viewport.height / designSize.height, viewport.x, viewport.y};
    const Rect box = toPixels.apply(clip);
    // The size comes from the rounded edges, so neighbouring clips meet exactly: from 10.4 to 20.8
    // gives 10 to 21, 11 pixels wide, where rounding the width alone would give 10.
    glScissor(pixel(box.x), pixel(box.y), pixel(box.maxX()) - pixel(box.x), pixel(box.maxY()) - pixel(box.y));
}

} // namespace

bool Screenshot::savePng(const std::string& path) const
{
    // The surface borrows the pixels, and saving only reads them; freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

GraphicsDevice::GraphicsDevice()
{
    // Two triangles per quad: quad 1 gets 4 5 6 and 6 7 4. Indices have 16 bits, so a batch can
    // have at most 16384 quads.
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < Renderer::kMaxQuadsPerBatch; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

GraphicsDevice::~GraphicsDevice()
{
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

Rect GraphicsDevice::viewport(Size designSize, Size frameSize)
{
    const float scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    // The design width is rounded down, which must not leave a black line at the edge.
    const auto fitted = [scale](float design, float frame) {
        // A gap of up to about one design unit is filled by stretching. A 480x320 design in a
        // 961x640 frame has scale 2 and a gap of 1, so it becomes 961 wide; in 1136x640 it stays
        // 960, with bars of 88.
        return frame - design * scale <= scale + 0.5f ? frame : std::round(design * scale);
    };
    const Size size{fitted(designSize.width, frameSize.width), fitted(designSize.height, frameSize.height)};
    return {Vec2(std::floor((frameSize.width - size.width) / 2), std::floor((frameSize.height - size.height) / 2)),
            size};
}

void GraphicsDevice::paint(const Renderer& renderer, Size frameSize) const
{
    const Size designSize = renderer.designSize();
    const Rect view = viewport(designSize, frameSize);
    glViewport(pixel(view.x), pixel(view.y), pixel(view.width), pixel(view.height));
    // The scissor test would limit the clearing too, and the last batch of the previous frame may
    // have left it on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    fillBuffer(GL_ARRAY_BUFFER, renderer.vertices(), GL_STREAM_DRAW);

    const Shader* current = nullptr;
    for (const Renderer::Batch& batch : renderer.batches()) {
        Shader* shader = batch.shader ? batch.shader : &Shader::standard();
        // A shader is set up only when it differs from the previous batch's. Starting from null,
        // the first batch always sets up its own.
        if (std::exchange(current, shader) != shader)
            shader->use(designSize);
        batch.texture->bind();
        // Blending is skipped only when both the vertex colours and the texture are opaque.
        enable(GL_BLEND, !batch.hasSolidColors || !batch.texture->isOpaque());
        clipTo(batch.clip, designSize, view);
        pointAtVertices(batch.firstQuad * 4);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

// Blocks until the GPU has carried out all commands given so far.
void GraphicsDevice::finish()
{
    glFinish();
}

Screenshot GraphicsDevice::readPixels(Size frameSize)
{
    Screenshot shot{pixel(frameSize.width), pixel(frameSize.height)};
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());

    // GL delivers the bottom row first, so rows are swapped from the outside in; the middle one of
    // an odd height stays.
    const auto row = [&](std::ptrdiff_t index) { return shot.pixels.begin() + index * shot.width; };
    for (int top = 0, bottom = shot.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    // Blending leaves arbitrary alpha in the frame, which would make the saved picture
    // see-through.
    for (Color& color : shot.pixels)
        color.a = 255;
    return shot;
}

} // namespace engine
