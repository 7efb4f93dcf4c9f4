// zuraz-track: photographs a layout from the driver's seat all round the lap, and prints what its scenery costs.
#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "race/track/TrackBuilder.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

using namespace ZurazUdez;

namespace {

// Where the chase camera and the intro's fly-bys are, from the place that they look at.
const Vec3 kSeat{0, 4.8f, -8}, kFlyBy{0, 30, -60};
// Height above the middle of the road that the camera looks at. On level road the seat, 8 back and
// 4.8 up, looks down 1.8 over 8, about 13 degrees; the fly-by looks down 27 over 60, about 24.
constexpr float kSeatAim = 3;
constexpr int kCostSamples = 60;

// Places are shares of the lap, drawn in the order given. The twelve defaults fill four rows of
// three and begin just before the lap's end.
struct Options {
    std::string file, track;
    int variation = 1, width = 640, columns = 3;
    std::vector<float> places{0.975f, 0.08f, 0.17f, 0.26f, 0.35f, 0.44f, 0.53f, 0.62f, 0.71f, 0.8f, 0.89f, 0.94f};
    bool flyBy = false, pictures = false;
};

// The road comes from the builder in the course that is put into the scene here, so the course
// must stay there for as long as the road is in use.
const Road& BuildCourse(const std::string& scene) {
    SceneObject& course = Instantiate(TrackLayout::CourseOfScene(scene));
    return course.RequireComponent<TrackBuilder>().GetRoad();
}

// Turns a share of the lap into a distance, so 0.5 of a road 800 long is the station at 400. The
// offset is turned by the road's heading, which keeps the camera behind the station on every bend,
// while the point looked at is raised straight up.
void Aim(Camera& camera, const Road& road, float place, bool flyBy) {
    const RoadStation station = road.At(place * road.Length());
    const Quat heading = LookRotation(station.Forward());
    camera.Pose().SetPosition(station.center + heading * (flyBy ? kFlyBy : kSeat));
    camera.Pose().LookAt(station.center + kUp * kSeatAim);
}

// Measures from the driver's seat even when the pictures are fly-bys. The samples are evenly
// spaced and stop at 59/60 of the lap, so the start is not measured twice.
void PrintCost(Runtime& runtime, Camera& camera, const Road& road) {
    std::vector<int> triangles, drawCalls, microseconds;
    for (int i = 0; i < kCostSamples; ++i) {
        Aim(camera, road, static_cast<float>(i) / kCostSamples, false);
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame(true);
        // Waits for the drawing to be done before the clock is read; without it the time could
        // leave out work that was only queued.
        Shared<Graphics>().Finish();
        microseconds.push_back(
            static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1)));
        triangles.push_back(Shared<Graphics>().Statistics().triangles);
        drawCalls.push_back(Shared<Graphics>().Statistics().drawCalls);
    }
    // The first pair settles the type for the two in braces. Each is copied into `values`, so
    // sorting leaves the measured lists in their order.
    for (auto [name, values] :
         {std::pair("triangles", triangles), {"draw calls", drawCalls}, {"microseconds", microseconds}}) {
        std::ranges::sort(values);
        // With 60 samples the median is the element at index 30, the upper of the middle two.
        fmt::print("{:<14} median {:>7}  most {:>7}\n", name, values[values.size() / 2], values.back());
    }
}

std::vector<Bitmap> Tour(Runtime& runtime, ETracks track, const Options& options) {
    const Road& road =
        BuildCourse(TracksInfo::GetTrackScene(track, static_cast<ETrackVariation>(options.variation - 1)));
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.nearPlane = 0.5f;
    camera.farPlane = 2000;
    // Comes before the screen gets its size below, so --width changes the pictures but not the
    // measured cost.
    PrintCost(runtime, camera, road);

    // Whole-number division rounds the height down: 640 gives 360, and 100 gives 56.
    Shared<Screen>().size = {options.width, options.width * 9 / 16};
    std::vector<Bitmap> cells;
    for (const float place : options.places) {
        // No frame is run between pictures, so only the camera moves from one cell to the next.
        Aim(camera, road, place, options.flyBy);
        cells.push_back(Shared<Graphics>().Screenshot());
    }
    return cells;
}

// The track's own picture comes first, then one for each variation in the enum's order. The
// options for places, width, variation and fly-by play no part here.
std::vector<Bitmap> MenuPictures(ETracks track) {
    std::vector<Bitmap> cells{Resources::Load<Sprite>(TrackPictureName(track))->texture->Pixels()};
    for (const ETrackVariation variation : EnumValues<ETrackVariation>()) {
        cells.push_back(Resources::Load<Sprite>(TrackPictureName(track, variation))->texture->Pixels());
    }
    return cells;
}

}  // namespace

// The try spans the whole function, so by the time its handler runs, the runtime and its folder
// have already been destroyed.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws a contact sheet of a track, and prints what a frame of it costs without karts and interface.");
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("track", options.track, "Pimbopulco, Rio and so on")->required();
    app.add_option("--variation", options.variation)->check(CLI::Range(1, EnumCount<ETrackVariation>()));
    app.add_option("--at", options.places, "Shares of the lap; a cell for each")->delimiter(',');
    app.add_option("--width", options.width, "Of a cell, in pixels")->check(CLI::Range(64, 2048));
    app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    app.add_flag("--fly-by", options.flyBy, "From as high as the intro's camera");
    app.add_flag("--pictures", options.pictures, "The menus' pictures of the track instead");
    CLI11_PARSE(app, argc, argv);
    // The name is checked here and not by the parser, so an unknown track is logged by the handler
    // at the end and returns 1, before any runtime is started.
    const std::optional<ETracks> track = ParseEnum<ETracks>(options.track);
    if (!track) throw std::invalid_argument("There is no track " + options.track);

    const TemporaryFolder dataFolder;
    Runtime runtime(dataFolder.Path());
    const std::vector<Bitmap> cells = options.pictures ? MenuPictures(*track) : Tour(runtime, *track, options);
    // Saves first and counts errors after, so the sheet is written even when something logged an
    // error, and the result is then 1.
    return Bitmap::Tiled(cells, options.columns).SavePng(options.file) && Log::ErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
