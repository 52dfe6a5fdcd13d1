/*
 * Makes an OpenGL ES 3 context through EGL and draws into a framebuffer object of its own instead
 * of a window. The constructor's steps build on each other: display, API, configuration, context,
 * and only then GL objects. Methods that issue GL calls first make the context current, so several
 * instances can take turns on one thread. Backends from CreateBackend draw into the framebuffer
 * that ReadPixels and SavePng read back.
 */
#include "desktop/gl/OffscreenGl.h"

#include "desktop/gl/Png.h"
#include "desktop/gl/SoftwareRasteriser.h"
#include "platform/render/RenderSystem.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace desktop {
namespace {
// eglGetError reports on the latest EGL call of the thread and resets the code, so call this
// straight after the failure. The framebuffer check is not an EGL call; its message shows 0x3000,
// which means success.
[[noreturn]] void Fail(const std::string& what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", unsigned(eglGetError()));
    throw std::runtime_error("OpenGL ES 3 is not available: " + what + " (EGL error " + code + ")");
}

// Mesa's surfaceless platform draws without any display; elsewhere the default display with a pbuffer will do.
EGLDisplay OpenDisplay(bool& surfaceless) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Asking without a display lists the client's extensions. Where EGL does not support that, the
    // answer is null, hence the test below. The function pointer alone proves nothing, as
    // eglGetProcAddress may return one for an unsupported name.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (getPlatformDisplay && extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) {
            surfaceless = true;
            return d;
        }
    }
    // Also reached when the surfaceless display exists but does not initialise.
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) Fail("no EGL display");
    surfaceless = false;
    return d;
}
}  // namespace

struct OffscreenGl::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    GLuint fbo = 0, color = 0, depth = 0;
};

OffscreenGl::OffscreenGl(int width, int height) : m(std::make_unique<Impl>()), m_width(width), m_height(height) {
    PrepareSoftwareRasteriser();
    bool surfaceless = false;
    m->display = OpenDisplay(surfaceless);
    if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("EGL cannot bind OpenGL ES");
    // The surface type is given even when it is 0, because EGL otherwise asks for window support,
    // which a surfaceless display need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // The call also succeeds when nothing matches, so the count has to be checked too.
    if (!eglChooseConfig(m->display, configAttributes, &config, 1, &count) || count == 0)
        Fail("no configuration offers OpenGL ES 3");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    m->context = eglCreateContext(m->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m->context == EGL_NO_CONTEXT) Fail("no OpenGL ES 3 context");
    // The single pixel is never drawn to; it only gives eglMakeCurrent a surface. On the
    // surfaceless platform the surface stays EGL_NO_SURFACE.
    if (!surfaceless) {
        const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        m->surface = eglCreatePbufferSurface(m->display, config, pbuffer);
    }
    MakeCurrent();

    glGenFramebuffers(1, &m->fbo);
    glGenRenderbuffers(1, &m->color);
    glGenRenderbuffers(1, &m->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m->color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m->fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m->color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m->depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Fail("the framebuffer is incomplete");
}

OffscreenGl::~OffscreenGl() {
    if (m->context != EGL_NO_CONTEXT) {
        // GL names can only be deleted while their context is current. It is released afterwards,
        // because EGL puts off destroying a context that is still current.
        MakeCurrent();
        glDeleteFramebuffers(1, &m->fbo);
        GLuint buffers[] = {m->color, m->depth};
        glDeleteRenderbuffers(2, buffers);
        eglMakeCurrent(m->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m->display, m->context);
    }
    if (m->surface != EGL_NO_SURFACE) eglDestroySurface(m->display, m->surface);
}

void OffscreenGl::MakeCurrent() {
    if (!eglMakeCurrent(m->display, m->surface, m->surface, m->context)) Fail("the context cannot be made current");
}

unsigned OffscreenGl::Framebuffer() const { return m->fbo; }

std::unique_ptr<GlBackend> OffscreenGl::CreateBackend() {
    MakeCurrent();
    auto backend = std::make_unique<GlBackend>();
    backend->SetTarget(m->fbo, {float(m_width), float(m_height)}, {0, 0, float(m_width), float(m_height)});
    return backend;
}

void OffscreenGl::DrawFrame() {
    MakeCurrent();
    if (eng::RenderSystem* system = eng::RenderSystem::Get()) system->DrawNow();
}

void OffscreenGl::Finish() {
    MakeCurrent();
    glFinish();
}

eng::ImageData OffscreenGl::ReadPixels() {
    MakeCurrent();
    eng::ImageData image;
    image.width = m_width;
    image.height = m_height;
    image.rgba.resize(size_t(m_width) * size_t(m_height) * 4);
    // Drawing may have left another framebuffer bound. The alignment of 1 matches the tightly
    // packed buffer: with 8, rows of 3 pixels would take 16 bytes instead of 12.
    glBindFramebuffer(GL_FRAMEBUFFER, m->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    FlipRows(image);
    return image;
}

bool OffscreenGl::SavePng(const std::string& path) { return WritePng(path, ReadPixels()); }

}  // namespace desktop
