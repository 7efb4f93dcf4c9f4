// zuraz-sheet: draws models and templates side by side in one picture, and prints their triangle counts. Given PNG
// files, it puts those pictures side by side instead, such as one screen of the gallery at several sizes.
#include <CLI/CLI.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

constexpr Color kBackground = Color::FromRgb(0x9FD4E0);

// The braces round 25 and 0 make lists of one element, not of 25 or none, so by default each
// subject gets a single cell: one yaw at one time.
struct Options {
    std::string file, detail = "High", state;
    std::vector<std::string> names;
    std::vector<float> yaws{25}, times{0};
    float pitch = 14;
    int size = 256, columns = 6, shrink = 1;
};

// Replaces a name that ends in a slash by what the folder lists, models first and then templates.
// Other names pass through unchanged, and the order of the arguments is kept, which is also the
// order of the cells.
std::vector<std::string> WithFoldersListed(const std::vector<std::string>& names) {
    std::vector<std::string> all;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            all.push_back(name);
            continue;
        }
        // List is given the folder without its slash: "Karts/" is looked up as "Karts".
        for (const std::string_view extension : {Model::kExtension, kTemplateExtension}) {
            std::ranges::copy(Resources::List(name.substr(0, name.size() - 1), extension), std::back_inserter(all));
        }
    }
    return all;
}

// An object written in place, a template, or a model.
SceneObject& Subject(const std::string& name) {
    // Text that starts with a brace is never looked up as a template. A name that is no template
    // is taken for a model's.
    if (!name.starts_with('{') && Resources::FindTemplate(name)) return Resources::Template(name);
    // The hash gives text of any length, with whatever signs it has, a short plain path, and the
    // same text gets the same path each time.
    const std::string path = fmt::format("Sheet {}", std::hash<std::string>{}(name));
    // Registers the text as if it were a template file, with the extension, while Template below
    // asks for it without. The doubled braces come out as single ones: a model called Cone becomes
    // ModelRenderer: {model: "Cone"}.
    Resources::Provide(path + std::string(kTemplateExtension),
                       name.starts_with('{') ? name : fmt::format("ModelRenderer: {{model: \"{}\"}}", name));
    return Resources::Template(path);
}

// Adds up the triangles over the object and its children for every detail, whichever one is drawn.
// A model that two renderers show counts twice. The details serve as indices, so the array needs a
// slot for each value of ModelDetail.
void PrintCounts(const std::string& name, SceneObject& subject) {
    std::array<int, 3> counts{};
    for (const ModelRenderer* renderer : subject.GetComponentsInChildren<ModelRenderer>()) {
        for (const ModelDetail detail : EnumValues<ModelDetail>()) {
            counts[static_cast<int>(detail)] += renderer->GetModel()->GetMesh(detail)->TriangleCount();
        }
    }
    fmt::print("{:<40} {:>6} {:>6} {:>6}\n", name, counts[0], counts[1], counts[2]);
}

void Pose(SceneObject& subject, const std::string& state, float time) {
    for (Animator* animator : subject.GetComponentsInChildren<Animator>()) {
        // A subject may have several animators, and those without this state are left as they are.
        if (!animator->ClipLength(state)) continue;
        animator->Play(state);
        // Gets the whole time on each call, not the step from the time before.
        animator->Advance(time);
    }
}

// Adds a cell for each time and yaw, with the yaws together: times 0,1 and yaws 0,90 give 0 at 0°,
// 0 at 90°, 1 at 0°, 1 at 90°. All cells show the same object, posed anew for each time.
void Photograph(const std::string& name, const Options& options, std::vector<Bitmap>& cells) {
    SceneObject& subject = Subject(name);
    PrintCounts(name, subject);
    for (ModelRenderer* renderer : subject.GetComponentsInChildren<ModelRenderer>()) {
        renderer->detail = ParseEnum<ModelDetail>(options.detail);
    }
    Picture picture{
        .subject = &subject, .size = Vec2i(options.size), .pitch = options.pitch, .background = kBackground};
    for (const float time : options.times) {
        Pose(subject, options.state, time);
        for (const float yaw : options.yaws) {
            // The option counts from the front, which is at 180 here: the default of 25 becomes
            // 205.
            picture.yaw = 180 + yaw;
            cells.push_back(picture.Paint());
        }
    }
}

// A picture taken before, made smaller by the sheet's factor.
void AddPicture(const std::filesystem::path& file, const Options& options, std::vector<Bitmap>& cells) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file.native()));
    std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
    if (!picture) throw std::runtime_error(fmt::format("{} is no PNG", file.native()));
    // With a factor of 1 the decoded picture is moved into the list at its own size; --size has no
    // effect on PNG files.
    cells.push_back(options.shrink > 1 ? picture->Shrunk(options.shrink) : *std::move(picture));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws a contact sheet, and prints the triangles of each subject in low, medium and high detail.");
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("names", options.names, "Models, templates, Folders/, {objects in YAML} or PNG files")->required();
    // As a transform, this also rewrites the value to the spelling in the list, so "high" reaches
    // ParseEnum as "High".
    app.add_option("--detail", options.detail)->transform(CLI::IsMember({"Low", "Medium", "High"}, CLI::ignore_case));
    app.add_option("--yaw", options.yaws, "Degrees round from the front; a cell for each")->delimiter(',');
    app.add_option("--pitch", options.pitch);
    app.add_option("--state", options.state, "An animator's state to show");
    app.add_option("--time", options.times, "Seconds into that state; a cell for each")->delimiter(',');
    app.add_option("--size", options.size, "Of a cell, in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    app.add_option("--shrink", options.shrink, "The factor by which PNG files are made smaller")
        ->check(CLI::Range(1, 16));
    // Returns from main on a mistake or a request for help, before the runtime is started.
    CLI11_PARSE(app, argc, argv);

    // Declared before the runtime that is given its path, so the folder is removed only after the
    // runtime has gone.
    const TemporaryFolder dataFolder;
    const Runtime runtime(dataFolder.Path());
    std::vector<Bitmap> cells;
    for (const std::string& name : WithFoldersListed(options.names)) {
        // Caught for each name, so one bad name costs only its own cells and the rest of the sheet
        // is still drawn.
        try {
            if (name.ends_with(".png")) {
                AddPicture(name, options, cells);
            } else {
                Photograph(name, options, cells);
            }
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    // The order matters: nothing is tiled when there are no cells, and the sheet is saved before
    // the errors are counted, so a partly failed run leaves a picture and still returns 1.
    return !cells.empty() && Bitmap::Tiled(cells, options.columns, kBackground).SavePng(options.file) &&
                   Log::ErrorCount() == 0
               ? 0
               : 1;
}
