/*
 * Builds one GL program from a shader and a set of features, and feeds it what a draw needs. The
 * constructor puts the feature macros and the shared library before the shader's own text, links
 * both stages and looks up the uniforms. Use makes the program current and must come before
 * SetPose and SetTextureTransform, because glUniform calls write to whichever program is in use.
 * It sends the view's values again only when the view number changes.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine::Gl {
namespace {

constexpr int kRowsPerPose = 3;
constexpr GLsizei kLongestText = 1024;

std::string Library(std::string_view file) {
    return ReadFile(ResourcesFolder() / "Shaders" / file).value_or("");
}

// The version directive has to open the source, so this text goes in front of everything else.
// POSE_ROWS is 3 for an unskinned draw, and 3 for each possible bone for a skinned one.
std::string Macros(Features features) {
    std::string text = fmt::format("#version 300 es\n#define BLEND_{}\n#define POSE_ROWS {}\n",
                                   EnumName(features.blend), kRowsPerPose * (features.skinned ? Mesh::kMaxBones : 1));
    if (features.textured) text += "#define TEXTURED\n";
    if (features.skinned) text += "#define SKINNED\n";
    if (features.fog) text += "#define FOG\n";
    if (features.masked) text += "#define MASKED\n";
    if (features.greyscale) text += "#define GREYSCALE\n";
    return text;
}

void AddStage(GLuint program, GLenum stage, const std::string& source, const Shader& shader) {
    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    GLint compiled = 0;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char problem[kLongestText] = "";
        glGetShaderInfoLog(name, kLongestText, nullptr, problem);
        Log::Error("The shader {} does not compile: {}", shader.name, problem);
    }
    glAttachShader(program, name);
    // Only marks the shader: GL keeps it until the program that it is attached to is deleted.
    glDeleteShader(name);
}

}  // namespace

Program::Program(const std::shared_ptr<const Context>& context, const Shader& shader, Features features)
    : GpuObject(context), name(glCreateProgram()) {
    const std::string head = Macros(features) + Library("Common.glsl");
    AddStage(name, GL_VERTEX_SHADER, head + Library("Vertex.glsl") + "#line 1\n" + shader.vertex, shader);
    AddStage(name, GL_FRAGMENT_SHADER, head + Library("Fragment.glsl") + "#line 1\n" + shader.fragment, shader);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    valid = linked;
    char text[kLongestText] = "";
    if (!valid) {
        glGetProgramInfoLog(name, kLongestText, nullptr, text);
        Log::Error("The shader {} does not link: {}", shader.name, text);
        return;
    }

    worldToClip = glGetUniformLocation(name, "worldToClip");
    viewValues = glGetUniformLocation(name, "view");
    poses = glGetUniformLocation(name, "poses");
    textureTransform = glGetUniformLocation(name, "textureTransform");
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, kLongestText, nullptr, &size, &type, text);
        if (text[0] == '_') properties.push_back({text, glGetUniformLocation(name, text), type});
    }
}

Program::~Program() {
    if (IsAlive()) glDeleteProgram(name);
}

void Program::Use(const View& view, int viewNumber) {
    glUseProgram(name);
    if (std::exchange(lastViewNumber, viewNumber) == viewNumber) return;
    const Mat4 matrix = view.WorldToClip();
    glUniformMatrix4fv(worldToClip, 1, GL_FALSE, &matrix[0].x);

    // In the order of Shaders/Common.glsl.
    const Lighting& light = view.lighting;
    // With fog from 20 to 70 the slope is 0.02 and the offset sent below is -0.4, so distance *
    // slope + offset is 0 at 20 and 1 at 70. The floor of 1 keeps an empty range from dividing by
    // zero.
    const float fogSlope = 1 / std::max(light.fogEnd - light.fogStart, 1.f);
    const Vec4 values[] = {{view.position, view.time},
                           {light.toSun, 0},
                           light.sun.ToVec4(),
                           light.skyLight.ToVec4(),
                           light.groundLight.ToVec4(),
                           light.fog.ToVec4(),
                           {fogSlope, -light.fogStart * fogSlope, view.nearPlane, view.farPlane}};
    glUniform4fv(viewValues, std::size(values), &values[0].x);
}

// Sends the top three rows of each matrix, since the fourth of an affine one is 0, 0, 0, 1. Row 7,
// for instance, is row 1 of matrix 2. Matrices beyond kMaxBones are dropped, which keeps the loop
// within `rows`.
void Program::SetPose(const DrawItem& item) const {
    const std::span<const Mat4> matrices = item.bonesToWorld.empty() ? std::span(&item.toWorld, 1) : item.bonesToWorld;
    const int count = std::min<int>(matrices.size(), Mesh::kMaxBones);
    float rows[kRowsPerPose * Mesh::kMaxBones][4];
    for (int row = 0; row < count * kRowsPerPose; ++row) {
        for (int column = 0; column < 4; ++column) {
            rows[row][column] = matrices[row / kRowsPerPose][column][row % kRowsPerPose];
        }
    }
    glUniform4fv(poses, count * kRowsPerPose, rows[0]);
}

void Program::SetTextureTransform(Vec4 transform) const {
    glUniform4fv(textureTransform, 1, &transform.x);
}

}  // namespace Engine::Gl
