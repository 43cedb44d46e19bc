#pragma once

#include <map>
#include <string>

#include "host/render/Matrix4x4.hpp"

namespace frontend::gl {

// Which GLSL a shader is built for: the sources are written in the part both
// share, and only the version line (and ES's default precision) differs.
enum class GlslTarget { Desktop330, Es300 };

// The version line and what must follow it for the target.
std::string glslPreamble(GlslTarget target);

// A linked vertex and fragment shader on the current context, with its
// uniforms set by name.
class GlProgram {
 public:
  // `shared` (preprocessor lines, and code both stages use) goes between the
  // version line and each stage's source. Throws std::runtime_error with the compiler's log when a stage
  // does not compile or the program does not link.
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& shared = {},
            GlslTarget target = GlslTarget::Desktop330);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const;
  // On the program in use. A name the shader does not use is ignored.
  void set(const char* name, float value);
  void set(const char* name, int value);
  void set(const char* name, float x, float y);
  void set(const char* name, float x, float y, float z);
  void set(const char* name, float x, float y, float z, float w);
  void set(const char* name, const host::Matrix4x4& matrix);

 private:
  int location(const char* name);

  unsigned program_ = 0;
  std::map<std::string, int, std::less<>> locations_;
};

}  // namespace frontend::gl
