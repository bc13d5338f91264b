/*
 * Keeps OpenGL's state and its copies of textures, and turns render passes into draw calls. The
 * constructor links both programs and sets up one vertex layout with two buffers that stay bound,
 * and Draw relies on this without binding them again. Draw picks and clears the target, sets the
 * uniforms, uploads all vertices and indices and then applies the state of each batch before
 * drawing it. Textures and render targets get their copies on first use, kept by object id until
 * ReleaseUnused finds the object gone. Read shares the choice of target with Draw, and Throttle
 * stands apart, with its own fence between calls.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include "engine/render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Stonefray {
namespace {

// Both programs share this stage. Colour is multiplied by alpha here to suit the blend function
// set in the constructor, and light is unpacked from 0 to 1 into -1 to 1.
constexpr const char* VertexShader = R"(#version 300 es
uniform mat4 worldToClip;
uniform vec3 eye;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexEffects;
out vec2 uv;
out vec4 color;
out vec2 greyAndGlow;
out float light;
out float eyeDistance;
void main() {
    gl_Position = worldToClip * position;
    eyeDistance = distance(position.xyz, eye);
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    greyAndGlow = vertexEffects.xy;
    light = vertexEffects.z * 2.0 - 1.0;
})";

// Glow lowers only the alpha that is written. At a glow of 1 it is 0, so blending keeps all of
// what lies behind and adds the colour on top; no separate blend mode is needed, and glowing and
// plain sprites can share a batch.
constexpr const char* SpriteShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
in vec2 greyAndGlow;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv) * color;
    float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    result = vec4(mix(texel.rgb, vec3(grey), greyAndGlow.x), texel.a * (1.0 - greyAndGlow.y));
})";

// On an outline, uv holds the distances in pixels to its two sides, which is what smooths them.
constexpr const char* ModelShader = R"(#version 300 es
precision highp float;
uniform vec3 tones[3];
uniform vec3 fogColour;
uniform vec2 fogRange;
in vec2 uv;
in vec4 color;
in float light;
in float eyeDistance;
out vec4 result;
float above(float edge, float sharpness) { return clamp((light - edge) * sharpness, 0.0, 1.0); }
void main() {
    vec3 tone = mix(mix(tones[0], tones[1], above(-0.12, 9.0)), tones[2], above(0.14, 9.0));
    vec3 lit = mix(color.rgb * tone, color.aaa, 0.28 * above(0.925, 30.0));
    if (fogRange.y > fogRange.x)
        lit = mix(lit, fogColour * color.a, clamp((eyeDistance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0));
    result = vec4(lit, color.a) * clamp(min(uv.x, uv.y), 0.0, 1.0);
})";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A failure is not checked here, because it makes linking fail, and Link reports that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

// With a buffer bound, OpenGL takes these pointer arguments as offsets in bytes.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised, so a byte of 255 reaches the shader as 1.0. The call
    // also records the array buffer bound at the time, so that must be bound first.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

template <class T>
void Upload(GLenum buffer, std::span<const T> items) {
    // Replaces the buffer's whole contents but keeps its name, so the vertex layout stays valid.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

// The uniform lookups need a linked model program. Members are initialised in the order of their
// declaration, so the programs must stay declared ahead of the locations.
GraphicsDevice::GraphicsDevice()
    : m_SpriteProgram(Link(SpriteShader)), m_ModelProgram(Link(ModelShader)),
      m_TonesUniform(glGetUniformLocation(m_ModelProgram.name, "tones")),
      m_EyeUniform(glGetUniformLocation(m_ModelProgram.name, "eye")),
      m_FogColourUniform(glGetUniformLocation(m_ModelProgram.name, "fogColour")),
      m_FogRangeUniform(glGetUniformLocation(m_ModelProgram.name, "fogRange")),
      m_White(Bitmap({1, 1}, {255, 255, 255, 255})) {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Reads three bytes in a row from here, which the shader takes as grey, glow and light, so
    // those fields must stay side by side in Vertex.
    DescribeAttribute(3, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, desaturate));

    // The source is not multiplied by alpha again, since the shaders already put out premultiplied
    // colour.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a triangle drawn later cover an earlier one at exactly the same depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GraphicsDevice::Program GraphicsDevice::Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver cannot run OpenGL ES 3 shaders: ") + reason.data());
    }
    return {program, glGetUniformLocation(program, "worldToClip")};
}

void GraphicsDevice::Draw(const RenderPass& pass) {
    const Vector2Int size = BindTarget(pass.target);
    glViewport(0, 0, size.x, size.y);
    // The last batch of an earlier pass may have left a scissor or turned off depth writing, and
    // both would limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const auto batches = pass.triangles.Batches();
    // A pass that lies wholly on top never tests depth, so clearing it would be wasted.
    const bool usesDepth =
        std::ranges::any_of(batches, [](auto& batch) { return batch.state.mode != DrawMode::OnTop; });
    if (const std::optional<Color>& c = pass.clear)
        glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
    glClear((pass.clear ? GL_COLOR_BUFFER_BIT : 0) | (usesDepth ? GL_DEPTH_BUFFER_BIT : 0));

    SetUniforms(pass);
    Upload(GL_ARRAY_BUFFER, pass.triangles.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, pass.triangles.Indices());
    for (const DrawList::Batch& batch : batches) {
        Apply(batch.state);
        // The offset is in bytes: a batch that starts at index 6 begins 24 bytes in.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void GraphicsDevice::SetUniforms(const RenderPass& pass) const {
    // The model program must come last, because the uniforms set after the loop go to whichever
    // program is in use.
    for (const Program& program : {m_SpriteProgram, m_ModelProgram}) {
        glUseProgram(program.name);
        glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &pass.worldToClip[0][0]);
    }
    const auto& [sky, equator, ground] = pass.lighting;
    // From dark to bright, as the shader indexes them. At a light of 0 the first step is complete
    // and the second has not begun, which gives the equator's tone alone.
    const std::array tones{ground.r, ground.g, ground.b, equator.r, equator.g, equator.b, sky.r, sky.g, sky.b};
    glUniform3fv(m_TonesUniform, 3, tones.data());
    const Fog& fog = pass.fog;
    glUniform3f(m_EyeUniform, fog.eye.x, fog.eye.y, fog.eye.z);
    glUniform3f(m_FogColourUniform, fog.colour.r, fog.colour.g, fog.colour.b);
    // An end that is not beyond the start turns fog off in the shader. From 10 to 30, a point at a
    // distance of 15 is a quarter fogged.
    glUniform2f(m_FogRangeUniform, fog.start, fog.end);
}

void GraphicsDevice::Apply(const DrawState& state) {
    const DrawMode mode = state.mode;
    const bool textured = mode == DrawMode::OnTop || mode == DrawMode::InScene;
    glUseProgram(textured ? m_SpriteProgram.name : m_ModelProgram.name);
    // White leaves the vertex colour as it is, so untextured shapes can use the sprite program
    // too.
    if (textured)
        Bind(state.texture ? *state.texture : m_White);
    Switch(GL_BLEND, mode != DrawMode::Solid);
    Switch(GL_DEPTH_TEST, mode != DrawMode::OnTop);
    // InScene is hidden by what stands in front but writes no depth, so such sprites do not cut
    // into each other. Ghost blends and still writes it.
    glDepthMask(mode == DrawMode::Solid || mode == DrawMode::Ghost);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (const std::optional<Rect>& area = state.scissor)
        glScissor(RoundToInt(area->x), RoundToInt(area->y), std::max(RoundToInt(area->width), 0),
                  std::max(RoundToInt(area->height), 0));
}

GraphicsDevice::TextureCopy& GraphicsDevice::Bind(Texture& texture) {
    TextureCopy& copy = m_Textures[texture.InstanceId()];
    const Vector2Int size = texture.Size();
    const Texture::Rows changed = texture.TakeChanges();
    if (copy.name) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        // Sends only the changed rows, with the end left out: 4 to 6 sends two rows, starting at
        // pixel 4 times the width.
        if (changed.begin < changed.end)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.begin, size.x, changed.end - changed.begin, GL_RGBA,
                            GL_UNSIGNED_BYTE, &texture.Pixels()[changed.begin * size.x]);
        return copy;
    }
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // A texture without pixels, such as one that is only drawn into, still needs storage of its
    // full size; for others this stays empty and costs nothing.
    const std::vector<Color32> blank(texture.Pixels().empty() ? size.x * size.y : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 (blank.empty() ? texture.Pixels() : blank).data());
    const GLint wrap = texture.Wrapping() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The default filter expects mipmaps. Only level 0 exists, so without this the texture would
    // be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return copy;
}

Vector2Int GraphicsDevice::BindTarget(Texture* target) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return Screen::Size();
    }
    const Vector2Int size = target->Size();
    // Must come first, as it creates the texture name that the framebuffer is attached to.
    TextureCopy& copy = Bind(*target);
    // Made only once a texture is first drawn into, so ordinary pictures carry no depth buffer.
    if (!copy.framebuffer) {
        glGenRenderbuffers(1, &copy.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depthBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    return size;
}

Bitmap GraphicsDevice::Read(Texture* target) {
    Bitmap picture(BindTarget(target));
    const Vector2Int size = picture.size;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped from the outside in. With 5 rows, 0
    // and 4 change places, then 1 and 3, and the middle one stays.
    for (int row = 0; row < size.y / 2; ++row)
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row) + size.x, &picture.At(0, size.y - 1 - row));
    return picture;
}

void GraphicsDevice::ReleaseUnused() {
    std::erase_if(m_Textures, [](const auto& entry) {
        const auto& [id, copy] = entry;
        if (Object::FromId(id))
            return false;
        // Names of 0 are ignored by these calls, so a texture that was never drawn into needs no
        // special case.
        glDeleteFramebuffers(1, &copy.framebuffer);
        glDeleteRenderbuffers(1, &copy.depthBuffer);
        glDeleteTextures(1, &copy.name);
        return true;
    });
}

void GraphicsDevice::Throttle() {
    // One frame may still be drawing while the next is built; the one before it must be done.
    auto* previous = static_cast<GLsync>(std::exchange(m_LastFrame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
    // Sends the new fence on its way to the driver, so that it can be signalled without further
    // drawing.
    glFlush();
    // The first call has no earlier fence and returns without waiting; each later one waits for
    // the fence of the call before it and then frees it.
    if (previous) {
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
}

} // namespace Stonefray
