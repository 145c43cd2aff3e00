// The built-in particle pictures, made in code on first use.
#pragma once

#include "runtime/particles.h"
#include "runtime/surface.h"

namespace rt::particles {

/// White picture with the shape in its alpha (colour comes from the tint when drawn).
const Image& shape_image(ParticleShape shape);

}  // namespace rt::particles
