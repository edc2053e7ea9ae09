#pragma once
// Forwarding header: the menu items by name are keyboard/window/MenuItems.h.
#include "keyboard/window/MenuItems.h"
