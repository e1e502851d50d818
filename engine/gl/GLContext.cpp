/*
 * Gives each new context the next number, so objects from a destroyed one do not match its
 * successor.
 */
#include "engine/gl/GLContext.h"

namespace Kelvo {

namespace {
std::uint32_t liveGeneration = 0;
std::uint32_t lastGeneration = 0;
} // namespace

std::uint32_t GLContext::Generation() { return liveGeneration; }

void GLContext::MarkCreated() { liveGeneration = ++lastGeneration; }

void GLContext::MarkDestroyed() { liveGeneration = 0; }

} // namespace Kelvo
