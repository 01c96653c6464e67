#pragma once

/// Marks what the runtime's shared library exports; every other symbol is hidden.
#define RT_API __attribute__((visibility("default")))
