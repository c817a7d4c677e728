/*
 * Draws the picture as one triangle through the smoothing shader, and leaves depth testing,
 * blending and culling off.
 */
#include "platform/gles/EdgeSmoother.h"

void EdgeSmoother::Copy(GLuint picture, Int2 size) {
    m_Shader.Use("");
    m_Shader.Set("u_Texel", 1.f / Vec2(size));
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_Layout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_Stats.Count(1);
}
