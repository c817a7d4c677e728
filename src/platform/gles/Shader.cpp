/*
 * Builds a program the first time that a variant is used and keeps it until the `Shader` is
 * destroyed. The constructor only reads the two sources. `Build` puts a preamble with the
 * variant's macros before each, compiles both and links them. Compile errors are collected on the
 * way and thrown only once linking has failed.
 */
#include "platform/gles/Shader.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "engine/storage/Resources.h"

namespace {

std::string Preamble(const std::string& variant) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    std::istringstream macros(variant);
    for (std::string macro; macros >> macro;) text += fmt::format("#define {}\n", macro);
    return text + "#line 1\n";
}

template <class GetLog>
std::string FirstLineOfLog(GetLog getLog, GLuint object) {
    char log[512] = "";
    getLog(object, sizeof log, nullptr, log);
    const std::string text = log;
    // Without a line break `find` returns `npos`, and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

/// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    return isCompiled ? "" : FirstLineOfLog(glGetShaderInfoLog, shader) + " ";
}

}  // namespace

Shader::Shader(std::string name)
    : m_Name(std::move(name)),
      m_VertexSource(Resources::Read("shaders/" + m_Name + ".vert")),
      m_FragmentSource(Resources::Read("shaders/" + m_Name + ".frag")) {}

Shader::~Shader() {
    for (const auto& [variant, program] : m_Programs) glDeleteProgram(program);
}

void Shader::Use(const std::string& variant) {
    auto found = m_Programs.find(variant);
    // `Build` runs before anything is stored, so a variant that throws is not remembered and the
    // previous program stays current. The key is the exact string: the same macros in another
    // order make a second program.
    if (found == m_Programs.end()) found = m_Programs.emplace(variant, Build(variant)).first;
    m_Current = found->second;
    glUseProgram(m_Current);
}

GLuint Shader::Build(const std::string& variant) const {
    const GLuint program = glCreateProgram();
    std::string complaint = Attach(program, GL_VERTEX_SHADER, Preamble(variant) + m_VertexSource);
    complaint += Attach(program, GL_FRAGMENT_SHADER, Preamble(variant) + m_FragmentSource);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    // Both stages compiled, so the reason lies in how they fit together and only the program's log
    // has it.
    if (complaint.empty()) complaint = FirstLineOfLog(glGetProgramInfoLog, program);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The shader {} ({}) doesn't compile: {}", m_Name, variant, complaint));
}
