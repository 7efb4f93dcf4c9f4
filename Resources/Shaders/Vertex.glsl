// What every vertex stage starts with. Light is worked out here, since pixels are too many to afford it.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec3 surface;
#define gloss surface.x
#define glow surface.y

uniform mat4 worldToClip;
uniform vec4 poses[POSE_ROWS];
uniform vec4 textureTransform;

out vec4 tint;
// Texture coordinates, fog, and the shine that lies on top of the texture.
out vec4 detail;

vec3 ToWorld(vec4 v) {
#ifdef SKINNED
    int row = int(surface.z * 255.0 + 0.5) * 3;
#else
    const int row = 0;
#endif
    return vec3(dot(poses[row], v), dot(poses[row + 1], v), dot(poses[row + 2], v));
}

vec3 WorldPosition() { return ToWorld(vec4(position, 1.0)); }
vec3 WorldNormal() { return normalize(ToWorld(vec4(normal, 0.0))); }
vec2 MainUv() { return uv * textureTransform.xy + textureTransform.zw; }

// A warm sun that wraps a little round each shape, over cool light from the sky and the ground.
vec3 LightOn(vec3 n) {
    return mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor * clamp(dot(n, toSun) * 1.05 + 0.18, 0.0, 1.0);
}

// 1 where the surface turns away from the eye.
float Rim(vec3 n, vec3 toEye) {
    float away = 1.0 - abs(dot(n, toEye));
    return away * away;
}

// The varnish of a wooden toy: a broad highlight and a bright edge on top.
float Varnish(vec3 n, vec3 toEye) {
    float highlight = max(dot(n, normalize(toEye + toSun)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    return highlight * highlight * 0.38 + Rim(n, toEye) * (n.y * 0.1 + 0.14);
}

// The fog is left unclamped, so that it is right across a triangle of any size.
void Place(vec3 world, vec2 coordinates, float shine) {
    gl_Position = worldToClip * vec4(world, 1.0);
    detail = vec4(coordinates, gl_Position.w * fogRamp.x + fogRamp.y, shine);
}

void PlaceLit(vec3 world, vec2 coordinates, vec4 paint, vec3 emission) {
    vec3 n = WorldNormal();
    tint = vec4(paint.rgb * mix(LightOn(n), vec3(1.0), glow) + emission, paint.a);
    Place(world, coordinates, gloss * Varnish(n, normalize(cameraPosition - world)));
}
