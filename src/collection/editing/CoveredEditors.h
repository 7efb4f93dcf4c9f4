// Which editors were open when another screen came over them, so that it can give them the preview stage back.
#pragma once

namespace ZurazUdez {

struct CoveredEditors {
    static CoveredEditors Find();

    bool Any() const { return avatarViewState || kartViewState; }
    void Restore() const;

    bool avatarViewState = false, kartViewState = false;
};

}  // namespace ZurazUdez
