/*
 * Holds an offscreen framebuffer and the bytes its content was drawn from, and blits areas of it
 * to the framebuffer bound for drawing. Shows comes first; when it returns false it has already
 * taken the new bytes, so BeginKeeping, the draws and EndKeeping must follow before anything is
 * copied. The GL names mean something only in the context that generation_ records, so Shows,
 * BeginKeeping and Release each test it.
 */
#include "engine/render/PassPicture.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

namespace Kelvo {

PassPicture::~PassPicture() { Release(); }

bool PassPicture::Shows(std::vector<std::byte>& inputs) {
    if (!GLContext::IsLive(generation_)) {
        kept_.clear(); // its framebuffer went with the old context
        framebuffer_ = color_ = depthStencil_ = 0;
        width_ = height_ = 0;
    }
    if (!kept_.empty() && inputs == kept_) return true;
    // The caller gets the previous bytes back in `inputs`, so both vectors keep their storage.
    kept_.swap(inputs);
    return false;
}

bool PassPicture::BeginKeeping(int width, int height) {
    // Read before Make, which binds its own framebuffer and then restores this one from screen_.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen_);
    if (!GLContext::IsLive(generation_) || width != width_ || height != height_) Make(width, height);
    if (framebuffer_ == 0) {
        // Shows has already stored the new bytes; left there, they would make the next equal frame
        // count as shown.
        kept_.clear();
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A frame nobody sees may discard its rasterizing; the picture is for the
    // frames after it, which may be seen.
    discarding_ = glIsEnabled(GL_RASTERIZER_DISCARD);
    if (discarding_) glDisable(GL_RASTERIZER_DISCARD);
    return true;
}

void PassPicture::EndKeeping() {
    if (discarding_) glEnable(GL_RASTERIZER_DISCARD);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
}

void PassPicture::CopyColor(const Area& area) const { Blit(area, GL_COLOR_BUFFER_BIT); }

void PassPicture::CopyDepthStencil(const Area& area) const {
    Blit(area, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The casts widen before multiplying: 1920 x 1080 gives 16,588,800 bytes.
std::size_t PassPicture::bytes() const {
    // RGBA8 and packed 24-bit depth with 8-bit stencil: 4 bytes a pixel each.
    return framebuffer_ ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 8 : 0;
}

void PassPicture::Make(int width, int height) {
    Release();
    // Set after Release, which zeroes it, and before the failure path below, whose Release deletes
    // only under a live generation.
    generation_ = GLContext::Generation();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
    if (!complete) {
        Log::Error("[PassPicture] the offscreen picture cannot be made; passes draw to the screen");
        Release();
    }
}

void PassPicture::Release() {
    // Names from a lost context may belong to other objects in the new one, so they are then only
    // forgotten.
    if (GLContext::IsLive(generation_)) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depthStencil_);
    }
    framebuffer_ = color_ = depthStencil_ = 0;
    width_ = height_ = 0;
    generation_ = 0;
}

void PassPicture::Blit(const Area& area, unsigned mask) const {
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    // A blit is clipped by the scissor; the area is the pass's scissor anyway,
    // and without it the driver can copy memory rather than draw.
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    const int right = area.x + area.width, top = area.y + area.height;
    // Both rectangles are the same, so pixels copy one to one: x 10 with width 100 spans 10 to
    // 110. Depth and stencil blits accept only GL_NEAREST.
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, mask, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(screen));
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

} // namespace Kelvo
