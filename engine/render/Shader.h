#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

/// A shader program, compiled when it is first drawn with.
///
/// The vertex shader gets `a_position` (location 0, design units), `a_color` (1, premultiplied), `a_texCoord` (2) and
/// the matrix `u_projection`; the fragment shader samples the premultiplied `u_texture`.
class Shader : public Object
{
public:
    enum Attribute : unsigned
    {
        POSITION = 0,
        COLOR = 1,
        TEX_COORD = 2,
    };

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

    /// Null, with a log line, when a file is missing.
    static Shader* load(const std::string& vertexPath, const std::string& fragmentPath);

    /// Texture times colour.
    static Shader& standard();
    /// The same in shades of grey, for dimmed widgets.
    static Shader& grey();

    /// Makes this the device's current program, or the standard one if it does not compile.
    void use(Size designSize);

private:
    void build();

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    int projection_ = -1;
    bool isBroken_ = false;
};

} // namespace engine
