// What every fragment stage starts with. Textures and results have premultiplied alpha.
uniform sampler2D _MainTex;

in vec4 tint;
in vec4 detail;
layout(location = 0) out vec4 result;

vec4 MainTexel() {
#if defined(TEXTURED) && defined(BLEND_Cutout)
    // Cut-outs are mostly cards far away, where the mipmap that is due reads far fewer texels than a sharper one, and
    // the alpha test draws their edges crisp anyway.
    return texture(_MainTex, detail.xy);
#elif defined(TEXTURED)
    // A sharper mipmap than is due stands in for anisotropic filtering.
    return texture(_MainTex, detail.xy, -0.7);
#else
    return vec4(1.0);
#endif
}

// Tints, fogs and blends a texel as the material asks.
void Output(vec4 texel) {
#if defined(BLEND_Opaque)
    vec4 c = vec4(texel.rgb * tint.rgb + detail.w, 1.0);
#elif defined(BLEND_Cutout)
    if (texel.a < 0.5) discard;
    vec4 c = vec4(texel.rgb / texel.a * tint.rgb + detail.w, 1.0);
#else
    vec4 c = vec4(texel.rgb * tint.rgb + detail.w * texel.a, texel.a) * tint.a;
#endif
#ifdef BLEND_Additive
    c.a = 0.0;
#endif
#ifdef FOG
    c.rgb = mix(c.rgb, fogColor * c.a, clamp(detail.z, 0.0, 1.0));
#endif
    result = c;
}
