#pragma once
#include <string>
#include <vector>

#include "core/Canvas.h"

namespace artgen {

/// A named animation over consecutive frame indices of a sheet.
struct Sequence {
    std::string name;
    int first = 0, count = 0;
    float fps = 10;
    bool loop = true;
};

/// Collects frames, packs them with 1 px of clear padding and writes <name>.png and <name>.json.
class Sheet {
  public:
    explicit Sheet(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    /// Adds a frame; the pivot is normalised with its origin at the frame's bottom-left.
    void Add(const std::string& frame, const Canvas& img, float pivotX = 0.5f, float pivotY = 0.5f);
    /// Adds the frames `<anim>_<index>` for the given images, continuing the sheet's frame index,
    /// and records the sequence. Returns the first index.
    int AddAnim(const std::string& anim, const std::vector<Canvas>& frames, float pivotX, float pivotY,
                float fps, bool loop);
    /// Next free frame index of the shared animation index space.
    int NextIndex() const { return nextIndex_; }
    void SetNextIndex(int i) { nextIndex_ = i; }
    void AddSequence(const Sequence& s) { sequences_.push_back(s); }

    /// The image of a frame, or null.
    const Canvas* Find(const std::string& frame) const;
    size_t FrameCount() const { return frames_.size(); }
    /// Frame names in insertion order.
    std::vector<std::string> FrameNames() const;

    /// Packs and writes; returns the packed image (for the contact sheet) or an empty one on error.
    Canvas Write(const std::string& dir, std::string* error) const;

  private:
    struct Frame {
        std::string name;
        Canvas img;
        float px, py;
    };
    std::string name_;
    std::vector<Frame> frames_;
    std::vector<Sequence> sequences_;
    int nextIndex_ = 0;
};

/// Short fixed-point text for a float in JSON (no locale, no exponent).
std::string JsonNumber(double v);
std::string JsonString(const std::string& s);
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace artgen
