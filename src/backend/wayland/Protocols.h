#pragma once
// The generated client code of the protocols Orrinet speaks, for C++. The layer-shell header
// names a parameter `namespace`, a C++ keyword: it is renamed while that header is read.

#include <wayland-client.h>

#include "xdg-activation-v1-client.h"
#include "xdg-shell-client.h"
#define namespace name_space
#include "wlr-layer-shell-unstable-v1-client.h"
#undef namespace
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
