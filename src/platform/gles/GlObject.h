#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

/// Owns one OpenGL name, and converts to it.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_Name); }
    ~GlObject() { Delete(1, &m_Name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

/// Binds a buffer and replaces its contents.
template <class List>
void FillBuffer(GLenum target, GLuint buffer, const List& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, elements.size() * sizeof(elements[0]), elements.data(), usage);
}

/// Feeds an attribute with floats from the bound buffer, which holds a list of `Element`.
template <class Element>
void SetAttribute(GLuint location, int floats, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Element), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, divisor);
}
