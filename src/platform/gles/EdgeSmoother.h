#pragma once

#include "platform/DrawStats.h"
#include "platform/gles/GlObject.h"
#include "platform/gles/Shader.h"

/// Copies a picture into the bound framebuffer with the stair-steps along its edges smoothed. On a device without a
/// graphics processor this costs a fraction of what multisampling does, for much the same look.
class EdgeSmoother {
public:
    explicit EdgeSmoother(DrawStats& stats) : m_Stats(stats) {}

    /// `picture` is `size` pixels, and sampled linearly.
    void Copy(GLuint picture, Int2 size);

private:
    DrawStats& m_Stats;
    Shader m_Shader{"smooth"};
    GlVertexArray m_Layout;  ///< Empty: the triangle comes from the vertex numbers.
};
