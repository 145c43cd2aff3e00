// SetControls: the rebind step of the older key-picture rows. While the remapping screen arms a
// row's verb, the first accepted key (or pad-0 button) that goes down becomes the verb's binding.
// The binding is made through the input layer's safe set, so the row's picture, which follows the
// controller's binding fields, shows what the game really does; nothing is ever bound behind it.
#pragma once

class oControlKey;

/// True when it bound a key in this call (the row then shows it at once).
bool SetControls(oControlKey& row);
