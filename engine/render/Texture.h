#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class GlTexture;

/// A box of a picture's pixels that are all opaque, or all are not.
struct Patch {
    Rect box;
    bool opaque = false;

    bool operator==(const Patch&) const = default;
};

/// Where a picture's pixels lie on the GPU.
struct Residence {
    /// Null for a picture with no ink.
    std::shared_ptr<GlTexture> storage;
    /// The part of the picture that is stored; the rest is transparent.
    Rect ink;
    /// From a pixel of the picture to the same pixel in the storage.
    Vec2 offset;
    bool opaque = false;
    /// For a large picture with clear areas: boxes that together cover its ink and skip those.
    std::vector<Patch> patches{};
    /// Of the opaque patches, in pixels.
    float opaqueArea = 0;
};

/// Something that can be drawn. It outlives the GL context: its pixels are put back when they are next needed.
class Texture {
public:
    Texture(std::string name, Vec2 size) : name_(std::move(name)), size_(size) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    Rect bounds() const { return {{}, size_}; }

    virtual const Residence& residence() = 0;

private:
    std::string name_;
    Vec2 size_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
