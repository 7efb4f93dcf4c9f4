// The tracks and their layouts. The members' names are part of ghost file names and of the paths of track pictures.
#pragma once

namespace ZurazUdez {

enum class ETracks {
    Zivovivavev,
    Rio,
    Pimbopulco,
    Castillo,
    Feria,
    LaTarvessa,
    CastilloInterior,
    Comida,
    LuchaLibre,
    Zorbetto,
    Christmas,
};

enum class ETrackVariation { Original, Variation2, Variation3, Variation4 };

}  // namespace ZurazUdez
