/*
 * Keeps enabled lights in enabling order, so disabling the front one hands main() to the next and
 * re-enabling queues it last.
 */
#include "engine/render/Light.h"

#include <vector>


namespace Kelvo {

namespace {

std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

Light* Light::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Light::OnEnable() { Enabled().push_back(this); }

void Light::OnDisable() { std::erase(Enabled(), this); }

} // namespace Kelvo
