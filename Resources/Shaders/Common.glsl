// What both stages of every shader start with.
precision highp float;

uniform vec4 view[7];
#define cameraPosition view[0].xyz
#define time view[0].w
#define toSun view[1].xyz
#define sunColor view[2].rgb
#define skyLight view[3].rgb
#define groundLight view[4].rgb
#define fogColor view[5].rgb
#define fogRamp view[6].xy
#define nearPlane view[6].z
#define farPlane view[6].w
