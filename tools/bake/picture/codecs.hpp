#pragma once

#include "bake/base/files.hpp"
#include "bake/picture/image.hpp"

namespace bake {

/// The bytes of a ".png", ".webp", ".jpg" or ".jpeg" file. PNG and JPEG record the density.
std::string encodeImage(const Image& image, std::string_view extension, double density = DENSITY);

/// Reads a PNG or WebP file.
Image loadImage(const fs::path& file);

/// The size in pixels of a PNG file, from its header alone.
Box measurePng(const fs::path& file);

} // namespace bake
