#pragma once

#include "engine/render/RenderPass.h"

#include <map>

namespace Stonefray {

/// Draws passes with OpenGL ES 3. It has two small shaders and streams all its triangles anew each frame, because
/// on a software rasteriser that beats any cleverness. A context must be current for as long as it lives.
class GraphicsDevice {
public:
    /// Throws if the shaders do not compile.
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    void Draw(const RenderPass& pass);
    /// Reads back a texture that a pass has drawn into, or with none the screen.
    Bitmap Read(Texture* target);
    /// Frees the copies of textures that have been destroyed. All else goes with the context.
    void ReleaseUnused();
    /// Waits until the frame before the last one asked for has been drawn, so that work cannot pile up where nothing
    /// else waits for the driver.
    void Throttle();

private:
    struct Program {
        unsigned name = 0;
        int worldToClip = -1;
    };
    struct TextureCopy {
        unsigned name = 0;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;
    };

    static Program Link(const char* fragmentSource);
    TextureCopy& Bind(Texture& texture);
    /// Returns its size.
    Vector2Int BindTarget(Texture* target);
    void SetUniforms(const RenderPass& pass) const;
    void Apply(const DrawState& state);

    Program m_SpriteProgram;
    Program m_ModelProgram;
    int m_TonesUniform = -1;
    int m_EyeUniform = -1, m_FogColourUniform = -1, m_FogRangeUniform = -1;
    Texture m_White;
    std::map<ObjectId, TextureCopy> m_Textures;
    /// Signalled once the last frame throttled has been drawn.
    void* m_LastFrame = nullptr;
};

} // namespace Stonefray
