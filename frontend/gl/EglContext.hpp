#pragma once

namespace frontend::gl {

// An OpenGL 3.3 core context without a window, on EGL: drawing goes into
// framebuffer objects only. It is current on the calling thread from its
// construction on (and made current again by makeCurrent).
class EglContext {
 public:
  // Throws NoDisplayError, saying why, when EGL gives no such context.
  EglContext();
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  void makeCurrent() const;

 private:
  void* context_ = nullptr;
};

}  // namespace frontend::gl
