#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A pair of files in the shaders folder, compiled once for each variant that is used.
class Shader {
public:
    /// Throws when a file is missing.
    explicit Shader(std::string name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// `variant` is the macros to define, with spaces between them. Throws when it doesn't compile.
    void Use(const std::string& variant);

    /// These set a uniform of the variant in use, if it has one of that name.
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, Color value) const { glUniform4f(Find(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(m_Current, name); }
    GLuint Build(const std::string& variant) const;

    std::string m_Name;
    std::string m_VertexSource;
    std::string m_FragmentSource;
    std::map<std::string, GLuint> m_Programs;
    GLuint m_Current = 0;
};
