// Reading shaders and materials, whose files share their blending keys and their properties.
#include "engine/content/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kPlainFragment = "void main() { Output(MainTexel()); }";

const Registered<Shader, Material> registered;

// False when the key is not one of the state's.
bool ReadState(const Node::Member& member, RenderState& state) {
    // Stores the value only if the key matches and returns whether it did, so the chain below
    // stops at the first key that fits.
    const auto read = [&]<class T>(std::string_view key, T& value) {
        if (member.key == key) value = ReadValue<T>(member.value);
        return member.key == key;
    };
    return read("blend", state.blend) || read("twoSided", state.twoSided) || read("depthTest", state.depthTest) ||
           read("decal", state.decal) || read("shell", state.shell) || read("fog", state.fog) ||
           read("order", state.order);
}

// The state comes in as a copy holding the fallbacks, so a key that the file leaves out keeps its
// value: the shader's for a material, the defaults for a shader. A key that is neither the state's
// nor in otherKeys fails, which catches misspellings.
RenderState ReadState(const Node& file, RenderState state, std::initializer_list<std::string_view> otherKeys) {
    for (const Node::Member& member : file.Members()) {
        if (!ReadState(member, state) && !std::ranges::count(otherKeys, member.key)) {
            member.value.Fail(fmt::format("unknown field '{}'", member.key));
        }
    }
    return state;
}

// The end of a property's name tells its kind.
ShaderProperty::Value ReadProperty(const Node::Member& property) {
    const auto& [name, value] = property;
    if (name.ends_with("Tex")) return ReadValue<std::shared_ptr<const Texture>>(value);
    if (name.ends_with("Color")) return ReadValue<Color>(value).ToVec4();
    // A lone number goes into x, where GetFloat looks for it: 0.5 becomes (0.5, 0, 0, 0).
    if (value.IsScalar()) return Vec4(value.Float(), 0, 0, 0);
    // The numbers are written through a pointer to x, so a fifth would land beyond the vector.
    if (value.Items().size() > Vec4::length()) value.Fail("expected at most 4 numbers");
    Vec4 numbers;
    std::ranges::transform(value.Items(), &numbers.x, &Node::Float);
    return numbers;
}

std::shared_ptr<Material> ReadMaterial(const Node& file) {
    // The shader has to be known first, since the material starts with its state and properties,
    // which the file then overrides.
    auto material = std::make_shared<Material>(ReadValueOr(file["shader"], Shader::Find("Lit")));
    material->state = ReadState(file, material->state, {"shader", "properties", "textureScale"});
    material->SetTextureScale(ReadValueOr(file["textureScale"], Vec2(1)));
    const Shader& shader = material->GetShader();
    for (const Node::Member& property : file["properties"].Members()) {
        // A name counts as known if it occurs in the text of either shader stage. The main texture
        // is let through because a shader may use it without naming it, as kPlainFragment does.
        if (property.key != Material::kMainTexture && !Contains(shader.vertex + shader.fragment, property.key)) {
            property.value.Fail(fmt::format("the shader {} has no property {}", shader.name, property.key));
        }
        material->Set(property.key, ReadProperty(property));
    }
    return material;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>(name);
}

std::shared_ptr<Shader> Shader::LoadAsset(std::string_view name) {
    const Node file = Resources::Document(name, kExtension);
    auto shader = std::make_shared<Shader>();
    shader->name = name;
    shader->state = ReadState(file, {}, {"vertex", "fragment", "properties"});
    shader->vertex = file.Required("vertex").Text();
    shader->fragment = ReadValueOr(file["fragment"], std::string(kPlainFragment));
    for (const Node::Member& property : file["properties"].Members()) {
        shader->properties.push_back({property.key, ReadProperty(property)});
    }
    return shader;
}

std::shared_ptr<Material> Material::LoadAsset(std::string_view name) {
    return ReadMaterial(Resources::Document(name, kExtension));
}

// A map builds a new material at each call, and an absent node gives null. A name that fails to
// load is reported at the node that uses it.
std::shared_ptr<Material> Material::Read(const Node& node) {
    if (node.IsMap()) return ReadMaterial(node);
    try {
        return node ? Resources::Load<Material>(node.Text()) : nullptr;
    } catch (const ContentError& cause) {
        node.Fail(cause.what());
    }
}

}  // namespace Engine
