/*
 * Walks the tree of parts for three purposes: to list the bones, to measure rough bounds and to
 * build the mesh. All three walks go through Enter, which works out the matrix, mirroring and
 * inherited looks of each copy. A shape is made in its own frame, then appended to one mesh in the
 * model's frame, with a finish and a bone index for each vertex. The nearest shape above travels
 * down the walk as a Host, on which parts are seated and markings projected. BoneLister has to run
 * first, since MeshBuilder looks up its bones by name.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/math/Random.h"
#include "engine/model/MeshEditing.h"

namespace Engine {

namespace {

// A part whose diagonal is fewer tolerances than this is left out.
constexpr float kSmallestPart = 4;
// Markings are cheap and are seen by their outline, so they are drawn finer than shapes.
constexpr float kMarkingFineness = 3;
// How far each coat of markings floats over the one below, as a share of the model's span.
constexpr float kCoatThickness = 0.001f;

// The same for all the vertices at one place, so that a rough shape does not tear.
Vec3 Scatter(Vec3 position) {
    constexpr float kCell = 1e-3f;
    // Places 0.1233 and 0.1234 both round to cell 123 and so get the same offset. The cells are
    // 64-bit because the products below would overflow 32 bits from cell 30 on.
    const glm::i64vec3 cell = glm::round(position / kCell);
    return RandomGenerator(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791).InsideUnitSphere();
}

// Bends and twists need rings between the shape's ends.
void CutForBending(Mesh& mesh, const Deformation& deformation, const Fineness& fineness) {
    const float degrees = std::max(std::abs(deformation.bend), std::abs(deformation.twist));
    // Taper and lean alone need no rings.
    if (degrees == 0) return;
    const Bounds bounds = MeasureMesh(mesh);
    // A bend lays the height along an arc, whose radius is the height over the angle in radians:
    // 3.14 high and bent by 180 degrees gives radius 1. A twist also moves points round the axis,
    // so the half width counts as a second radius.
    const int slices = std::max({2, fineness.ArcSegments(bounds.Size().y / ToRadians(degrees), degrees),
                                 fineness.ArcSegments(bounds.Extents().x, std::abs(deformation.twist))});
    for (int i = 1; i < slices; ++i) CutMesh(mesh, kUp, bounds.min.y + bounds.Size().y * i / slices);
}

void Deform(Mesh& mesh, const Deformation& deformation) {
    if (deformation.IsNone()) return;
    const Bounds bounds = MeasureMesh(mesh);
    // Keeps a flat shape from dividing by zero.
    const float height = std::max(bounds.Size().y, 1e-5f);
    WarpMesh(mesh, [&](Vec3 point) {
        const float t = (point.y - bounds.min.y) / height;
        // Unclamped, because WarpMesh also samples just beyond both ends to find slopes. The order
        // is fixed: taper, twist, lean, then bend. A taper of 0.5 scales the middle by 0.75.
        const Vec2 across = Vec2(point.x, point.z) * LerpUnclamped(Vec2(1), deformation.taper, t);
        point = AngleAxis(deformation.twist * t, kUp) * Vec3(across.x, point.y, across.y);
        point += Vec3(deformation.lean.x, 0, deformation.lean.y) * t;
        // Without a bend the radius below would be infinite.
        if (deformation.bend == 0) return point;
        const float radius = height / ToRadians(deformation.bend), angle = ToRadians(deformation.bend) * t;
        // The line z = 0 keeps its length as it curls towards +z. With height 1 and a bend of 90
        // degrees the radius is 0.637, and the top ends 0.637 up and 0.637 forward.
        return Vec3(point.x, bounds.min.y + (radius - point.z) * std::sin(angle),
                    radius - (radius - point.z) * std::cos(angle));
    });
    if (deformation.roughness == 0) return;
    // Only positions are roughened; the normals stay smooth unless the part is faceted afterwards.
    for (Vec3& position : mesh.positions) position += Scatter(position) * deformation.roughness;
}

Mesh MakeShape(const ModelPart& part, const Paint& paint, float tolerance) {
    // With three stripes, a circle that wants 10 sides gets 9, so that each stripe ends on an
    // edge.
    const int sidesStep = paint.along == Paint::Along::Around ? std::max(paint.StripeCount(), 1) : 1;
    const Fineness fineness{tolerance, part.sides, sidesStep};
    Mesh mesh = part.shape(fineness);
    // Cutting comes before painting because new vertices have no colours. Painting comes before
    // deforming so that the pattern bends with the shape, and faceting comes last because it needs
    // both the colours and the final positions.
    CutForBending(mesh, part.deformation, fineness);
    paint.Apply(mesh);
    Deform(mesh, part.deformation);
    if (part.isFaceted) FacetMesh(mesh);
    return mesh;
}

float LargestScale(const Mat4& matrix) {
    // The columns are the images of the three axes, so the most stretched one decides.
    return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

std::string OtherSide(std::string name) {
    if (name.ends_with("_R") || name.ends_with("_L")) name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

// The nearest shape above a part: what it is seated on, or painted onto.
class Host {
public:
    Host(const ModelPart& part, const Mat4& matrix, float tolerance)
        : part(part), matrix(matrix), tolerance(tolerance) {}

    // The frame on the surface in a direction from the centre, with +z outward, as seen from `parent`.
    Mat4 Seat(Vec3 direction, const Mat4& parent) {
        // One fineness for every level of detail, so that seated parts and bones stay where they are.
        constexpr float kSeatTolerance = 0.002f;
        // Built at the first seat and kept for the others on this host. An infinite tolerance
        // gives the coarsest shape, which is enough to learn the size that the real tolerance is a
        // share of.
        if (exact.positions.empty()) {
            const float size = Length(MeasureMesh(MakeShape(part, {}, kInfinity)).Size());
            exact = MakeShape(part, {}, size * kSeatTolerance);
        }
        const Mat4 toParent = glm::inverse(parent) * matrix;
        const Vec3 center = MeasureMesh(exact).Center();
        // The direction is given in the parent's frame, but the ray is cast in the host's own.
        const Vec3 outward = TransformVector(glm::inverse(toParent), direction);
        // When the ray hits nothing, the seat falls back to the host's centre.
        const SurfacePoint hit = OutermostHit(exact, {center, outward}).value_or(SurfacePoint{center, outward});
        // The inverse transpose keeps the normal square to the surface when the host is scaled
        // unevenly.
        const Vec3 normal = Normalized(glm::transpose(glm::inverse(glm::mat3(toParent))) * hit.normal);
        constexpr float kNearlyVertical = 0.999f;
        // Straight up or down, kUp would be parallel to the normal and leave the rotation
        // undefined.
        const Vec3 up = std::abs(normal.y) > kNearlyVertical ? -kForward * normal.y : kUp;
        return Compose(TransformPoint(toParent, hit.position), LookRotation(normal, up), Vec3(1));
    }

    // Claims the lowest coat that lies over the earlier markings there.
    int NextCoat(const Bounds& bounds) {
        int coat = 1;
        for (const auto& [other, otherCoat] : markings) {
            // Touching markings of coats 1 and 2 gives coat 3, and touching none gives coat 1.
            // Boxes are compared, not outlines, so near neighbours may count as overlapping.
            if (other.Intersects(bounds)) coat = std::max(coat, otherCoat + 1);
        }
        markings.emplace_back(bounds, coat);
        return coat;
    }

    const ModelPart& part;
    const Mat4 matrix;
    const float tolerance;
    // The shape at the current level of detail, for markings to lie on. It stays empty when the
    // part has no children.
    Mesh drawn;

private:
    Mesh exact;
    std::vector<std::pair<Bounds, int>> markings;
};

// What a part inherits from those above it. It is passed by value, so one copy or child cannot
// affect the next. The host lives on the stack of the walk that set it, and is valid only while
// that part's children are walked.
struct Context {
    Mat4 matrix{1};
    bool isMirrored = false;
    int bone = -1;
    Host* host = nullptr;
    Paint paint;
    Finish finish;
    float fineness = 1;
};

Context Enter(const ModelPart& part, const ModelPart::Copy& copy, Context context) {
    context.matrix *= copy.matrix;
    // The seat is found after the copy's own matrix and before the part's placement, so the
    // placement is relative to the seat.
    if (copy.seat && context.host) {
        context.matrix *= context.host->Seat(*copy.seat, context.matrix);
    }
    context.matrix *= part.placement;
    // A mirrored copy inside a mirrored one is back on its first side.
    context.isMirrored ^= copy.isMirrored;
    if (part.paint) context.paint = *part.paint;
    // A copy's colour replaces the whole paint, the part's own included.
    if (copy.color) context.paint = {.colors = {*copy.color}};
    context.finish = {part.gloss.value_or(context.finish.gloss), part.glow.value_or(context.finish.glow)};
    // Multiplies down the tree: 2 inside 3 gives 6, and so a sixth of the tolerance.
    context.fineness *= part.fineness;
    return context;
}

std::string BoneName(const ModelPart& part, const Context& context) {
    return context.isMirrored ? OtherSide(part.bone) : part.bone;
}

bool HasBones(const ModelPart& part) {
    return !part.bone.empty() || std::ranges::any_of(part.parts, HasBones);
}

// Stops at child bones, because what lies below them moves with them and not with this bone.
bool CarriesOwnParts(const ModelPart& part) {
    return part.shape || part.marking || std::ranges::any_of(part.parts, [](const ModelPart& child) {
               return child.bone.empty() && CarriesOwnParts(child);
           });
}

class BoneLister {
public:
    void Walk(const ModelPart& part, const Context& outer) {
        // Skips branches without bones, which saves making shapes just to seat parts there.
        if (!HasBones(part)) return;
        for (const ModelPart::Copy& copy : part.copies) {
            Context context = Enter(part, copy, outer);
            // Add reads the outer bone as the parent before this replaces it.
            if (!part.bone.empty()) context.bone = Add(part, context);
            // The tolerance of 0 goes unused, since this walk only seats parts, and Seat has a
            // tolerance of its own.
            Host host(part, context.matrix, 0);
            if (part.shape) context.host = &host;
            for (const ModelPart& child : part.parts) Walk(child, context);
        }
    }

    std::vector<Bone> bones;

private:
    int Add(const ModelPart& part, const Context& context) {
        // A bone keeps only position and rotation. Its frame is therefore rebuilt from those
        // below, so that child bones are relative to what the bone really stores and not to a
        // scaled matrix.
        const Mat4 local = context.bone < 0 ? context.matrix : glm::inverse(frames[context.bone]) * context.matrix;
        const Bone& bone =
            bones.emplace_back(Bone{BoneName(part, context), context.bone, local[3], LookRotation(local[2], local[1]),
                                    part.isHidden, CarriesOwnParts(part) ? ++lastSkinIndex : -1});
        const Mat4 frame = Compose(bone.position, bone.rotation, Vec3(1));
        frames.push_back(bone.parent < 0 ? frame : frames[bone.parent] * frame);
        return static_cast<int>(bones.size()) - 1;
    }

    std::vector<Mat4> frames;
    // Raised before use, so the first bone that carries parts gets 1 and 0 remains the model
    // itself.
    int lastSkinIndex = 0;
};

class MeshBuilder {
public:
    MeshBuilder(std::span<const Bone> bones, const BuildOrder& order) : bones(bones), order(order) {}

    void Walk(const ModelPart& part, const Context& outer) {
        // A part outside its levels of detail takes everything below it along.
        if (order.detail < part.leastDetail || order.detail > part.mostDetail) return;
        if (part.isHidden && !order.withHiddenBones) return;
        for (const ModelPart::Copy& copy : part.copies) {
            Context context = Enter(part, copy, outer);
            if (!part.bone.empty()) {
                context.bone =
                    static_cast<int>(std::ranges::find(bones, BoneName(part, context), &Bone::name) - bones.begin());
            }
            // Puts the tolerance in the part's own units: 0.01 in a part scaled by 2 becomes
            // 0.005.
            Host host(part, context.matrix, order.tolerance / (LargestScale(context.matrix) * context.fineness));
            // Must come before the part's own shape becomes the host, as the marking belongs on
            // the shape above.
            if (part.marking && context.host) AddMarking(part, context, host.tolerance);
            if (part.shape) {
                context.host = &host;
                // Moves on to the next copy, so whatever sits on a shape too small to show is left
                // out with it.
                if (!AddShape(host, context)) continue;
            }
            for (const ModelPart& child : part.parts) Walk(child, context);
        }
    }

    Mesh mesh;

private:
    // False when it is too small to show.
    bool AddShape(Host& host, const Context& context) {
        Mesh shape = MakeShape(host.part, context.paint, host.tolerance);
        if (Length(MeasureMesh(shape).Size()) < host.tolerance * kSmallestPart) return false;
        // Kept before back faces are added, so markings land only on the front.
        if (!host.part.parts.empty()) host.drawn = shape;
        if (host.part.isTwoSided) AddBackFaces(shape);
        Add(shape, context.matrix, context);
        return true;
    }

    void AddMarking(const ModelPart& part, const Context& context, float tolerance) {
        tolerance /= kMarkingFineness;
        const std::vector<Polygon> figures = part.marking({tolerance, part.sides});
        Bounds extent;
        for (const Polygon& figure : figures) {
            for (const Vec2& point : figure) extent.Include(Vec3(point, 0));
        }
        const float size = Length(extent.Size());
        // Multiplying back undoes the division above, so markings vanish at the same size as
        // shapes.
        if (size < tolerance * kMarkingFineness * kSmallestPart) return;

        Mesh surface;
        // Brings the host into the marking's frame, where the figures lie in the xy plane and look
        // along z.
        surface.Append(context.host->drawn, glm::inverse(context.matrix) * context.host->matrix);
        Mesh flat = ProjectOnto(surface, figures, size);
        context.paint.Apply(flat);
        Mesh patch;
        patch.Append(flat, context.matrix);
        // Coats are compared in the model's frame, where the boxes of all markings on the host are
        // alike. The second coat on a model of span 3 floats 0.006 above the surface.
        const float lift = context.host->NextCoat(patch.GetBounds()) * kCoatThickness * order.span;
        for (int i = 0; i < patch.VertexCount(); ++i) patch.positions[i] += patch.normals[i] * lift;
        Add(patch, Mat4(1), context);
    }

    void Add(const Mesh& piece, const Mat4& matrix, const Context& context) {
        mesh.Append(piece, matrix);
        // The first resize ends the list just before this piece, whatever Append did to it; the
        // second fills in the piece's own value. The bones below work the same way.
        mesh.finishes.resize(mesh.positions.size() - piece.positions.size());
        mesh.finishes.resize(mesh.positions.size(), context.finish);
        mesh.bones.resize(mesh.positions.size() - piece.positions.size());
        mesh.bones.resize(mesh.positions.size(), context.bone < 0 ? 0 : bones[context.bone].skinIndex);
    }

    std::span<const Bone> bones;
    BuildOrder order;
};

void Measure(const ModelPart& part, const Context& outer, Bounds& bounds) {
    // Measured once for all copies, on the coarsest shape.
    const Bounds own = part.shape ? MeasureMesh(MakeShape(part, {}, kInfinity)) : Bounds{};
    for (const ModelPart::Copy& copy : part.copies) {
        // This walk keeps no host to seat on, so seated copies are passed over with all that they
        // carry.
        if (copy.seat) continue;
        const Context context = Enter(part, copy, outer);
        bounds.Include(own.Transformed(context.matrix));
        for (const ModelPart& child : part.parts) Measure(child, context, bounds);
    }
}

}  // namespace

std::vector<Bone> ListBones(const ModelPart& root) {
    BoneLister lister;
    lister.Walk(root, {});
    return std::move(lister.bones);
}

Bounds MeasureModel(const ModelPart& root) {
    Bounds bounds;
    Measure(root, {}, bounds);
    return bounds;
}

Mesh BuildMesh(const ModelPart& root, std::span<const Bone> bones, const BuildOrder& order) {
    MeshBuilder builder(bones, order);
    builder.Walk(root, {});
    builder.mesh.Changed();
    return std::move(builder.mesh);
}

}  // namespace Engine
