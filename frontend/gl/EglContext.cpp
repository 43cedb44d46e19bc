/*
 * Creates an OpenGL 3.3 core context that needs no window or surface, for drawing off screen. The
 * constructor takes the display shared by the process, picks a configuration, creates the context
 * and makes it current on the calling thread; a step that fails there throws NoDisplayError with
 * the reason. With no default framebuffer behind the context, drawing has to go to framebuffer
 * objects.
 */
#include "frontend/gl/EglContext.hpp"

#include <epoxy/egl.h>

#include <string>

#include "frontend/NoDisplayError.hpp"

namespace frontend::gl {
namespace {

[[noreturn]] void cannot(const std::string& what) {
  throw NoDisplayError("cannot draw: no OpenGL 3.3 context from EGL (" + what + ")");
}

bool hasClientExtension(const char* name) {
  // Querying without a display lists the client extensions; an EGL that lacks such queries returns
  // null, which counts as not having the extension.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  return extensions != nullptr && std::string(extensions).find(name) != std::string::npos;
}

// A display that needs no window system: Mesa's surfaceless platform, else the
// first device, else the default display.
EGLDisplay openDisplay() {
  // A platform that is advertised but fails to initialise is no error: the next choice is tried,
  // and only the last failure throws.
  if (hasClientExtension("EGL_MESA_platform_surfaceless")) {
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  }
  if (hasClientExtension("EGL_EXT_platform_device")) {
    EGLDeviceEXT device = nullptr;
    EGLint found = 0;
    if (eglQueryDevicesEXT(1, &device, &found) == EGL_TRUE && found > 0) {
      EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  cannot("no display could be initialised");
}

// One display for the whole process, never terminated: contexts come and go
// with front ends, and terminating a display would end every context on it
// (and unload the driver while the process still runs its exit handlers).
EGLDisplay theDisplay() {
  // Initialised once, even with several threads calling. If opening throws, the static stays unset
  // and the next call tries again.
  static const EGLDisplay display = openDisplay();
  return display;
}

}  // namespace

EglContext::EglContext() {
  EGLDisplay display = theDisplay();
  // The bound API is per thread and starts as OpenGL ES, so without this the context request would
  // not mean desktop OpenGL.
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) cannot("no desktop OpenGL");
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (eglChooseConfig(display, configAttributes, &config, 1, &configs) != EGL_TRUE || configs == 0)
    cannot("no configuration");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context_ == EGL_NO_CONTEXT) cannot("the context was refused");
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
    // The destructor does not run when a constructor throws, so the context must be released here.
    eglDestroyContext(display, context_);
    cannot("a context without a surface cannot be made current");
  }
}

EglContext::~EglContext() {
  EGLDisplay display = theDisplay();
  // Released only if it is current on this thread, so another context in use is left alone. EGL
  // would otherwise put off destroying a context that is still current.
  if (eglGetCurrentContext() == context_) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context_);
}

void EglContext::makeCurrent() const { eglMakeCurrent(theDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

}  // namespace frontend::gl
