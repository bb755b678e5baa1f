#pragma once
// A shared image handle. Copies share one image object; its identity is that object, not its
// contents, so two loads of the same file are two identities.

#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace orrinet {

class Image {
public:
    Image() = default;
    // `source` names what the backend draws: an icon-theme name or an absolute file path.
    explicit Image(std::string source, Size size = {64, 64})
        : data_(std::make_shared<Data>(Data{std::move(source), size})) {}

    bool isNull() const { return !data_; }
    const void* identity() const { return data_.get(); }
    const std::string& source() const { return data_ ? data_->source : empty(); }
    Size size() const { return data_ ? data_->size : Size{}; }
    // Sets the nominal size of the shared image object (seen by every copy).
    void setSize(Size size) const {
        if (data_) data_->size = size;
    }
    // Lets a cache tell whether the object behind an identity is still alive.
    std::weak_ptr<const void> weakIdentity() const { return data_; }

    friend bool operator==(const Image& a, const Image& b) { return a.data_ == b.data_; }

private:
    struct Data {
        std::string source;
        Size size;
    };
    static const std::string& empty() {
        static const std::string e;
        return e;
    }
    std::shared_ptr<Data> data_;
};

}  // namespace orrinet
