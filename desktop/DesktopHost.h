#pragma once

#include "Classes/app/Host.h"

namespace desktop {

/// A desktop has no ads, promotion or analytics, and nothing leaves the machine: sharing a picture, like saving it to
/// the gallery, copies it to the user's Pictures folder.
class DesktopHost final : public game::Host {
public:
    bool call(const game::HostCall& call) override;
    std::string languageCode() override;

    bool allowsSeveralFingers() const { return multiTouch_; }

private:
    void copyToPictures(const std::string& capture);

    bool multiTouch_ = true;
    bool copyHasFailed_ = false;
};

}  // namespace desktop
