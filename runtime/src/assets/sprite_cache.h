// The runtime's side of the sprite cache.
#pragma once

namespace rt {

/// Ends the cache's frame: sprites used so far may give up their pixels from now on. Pointers
/// handed out by sprite_data hold until this call.
void sprite_cache_end_frame();

}  // namespace rt
