/*
 * Builds shader programs from source text and sets their uniforms. Each stage is compiled from the
 * target's version line, the shared text and its own source, then both are linked; any failure
 * frees the GL objects made so far and throws with GL's log. Afterwards, call use before set,
 * because the glUniform calls act on the program in use.
 */
#include "frontend/gl/GlProgram.hpp"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace frontend::gl {
namespace {

// The length GL reports includes the closing null and is 0 without a log, so at least one
// character is kept. Returning through c_str() cuts the text at that null.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.c_str();
}

GLuint compile(GLenum stage, const std::string& preamble, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {preamble.c_str(), source};
  // Null lengths mean that both strings end at their null character. GL joins them as one source.
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    // The log goes away with the shader, so it is fetched first.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

std::string glslPreamble(GlslTarget target) {
  // GLSL wants the version line ahead of all other code, so this text must open the source.
  return target == GlslTarget::Desktop330 ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& shared,
                     GlslTarget target) {
  const std::string preamble = glslPreamble(target) + shared;
  const GLuint vertex = compile(GL_VERTEX_SHADER, preamble, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = compile(GL_FRAGMENT_SHADER, preamble, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion and lives on until the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string log = infoLog(program_, true);
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(program_);
    throw std::runtime_error("a shader program does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::use() const { glUseProgram(program_); }

// Each name is looked up in GL once. An unknown name is kept as -1, which the glUniform calls
// silently ignore.
int GlProgram::location(const char* name) {
  auto found = locations_.find(name);
  if (found == locations_.end()) found = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
  return found->second;
}

void GlProgram::set(const char* name, float value) { glUniform1f(location(name), value); }
void GlProgram::set(const char* name, int value) { glUniform1i(location(name), value); }
void GlProgram::set(const char* name, float x, float y) { glUniform2f(location(name), x, y); }
void GlProgram::set(const char* name, float x, float y, float z) { glUniform3f(location(name), x, y, z); }
void GlProgram::set(const char* name, float x, float y, float z, float w) {
  glUniform4f(location(name), x, y, z, w);
}
// The host's matrices are stored row by row; GL reads them transposed.
void GlProgram::set(const char* name, const host::Matrix4x4& matrix) {
  glUniformMatrix4fv(location(name), 1, GL_TRUE, matrix.m.data());
}

}  // namespace frontend::gl
