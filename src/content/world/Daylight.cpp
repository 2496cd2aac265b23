/*
 * Holds the light, air and sky values for four times of day and turns one of them into scene
 * components. AddDaylight puts the air and sky into an Environment on the given object and the sun
 * values into a directional light below it. FirelightIn hands out the one value that belongs to
 * the braziers and not to the sky. The struct is complete only here, so other files can pass the
 * constants by reference but not read their fields.
 */
#include "content/world/Daylight.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace Thalor::Content {

struct Daylight {
    float SunHeight;   ///< Degrees above the horizon.
    float SunBearing;  ///< Degrees clockwise from +z.
    Color SunColor;
    float SunIntensity;
    // Also the switch for the brazier lamps: AddSet makes none where this is 0.
    float Firelight;
    Atmosphere Air;
    // The type is qualified because the member has the same name and hides it inside the struct.
    Engine::Sky Sky;
};

namespace Daylights {

// Fields not named here, such as the disc and the clouds, take the defaults of Engine::Sky.
// Initialisers must keep the order in which the fields are declared.
const Daylight Day{
    .SunHeight = 48,
    .SunBearing = 125,
    .SunColor = Color::Hex(0xFFF0D6),
    .SunIntensity = 0.95f,
    .Firelight = 0,
    .Air = {.AmbientSky = Color::Hex(0x93A6CC),
            .AmbientGround = Color::Hex(0xA88F74),
            .FogColor = Color::Hex(0xD3E0EC),
            .SunHaze = Color::Hex(0x706040),
            .FogStart = 30,
            .FogHalfDistance = 560,
            .FogHeight = 200},
    .Sky = {.Zenith = Color::Hex(0x1C5CC8), .Horizon = Color::Hex(0x7DBBF0)},
};

const Daylight AfterNoon{
    .SunHeight = 19,
    .SunBearing = -58,
    .SunColor = Color::Hex(0xFFC670),
    .SunIntensity = 2.25f,
    .Firelight = 0.5f,
    .Air = {.AmbientSky = Color::Hex(0x8484C8),
            .AmbientGround = Color::Hex(0x9A7268),
            .FogColor = Color::Hex(0xE8A98E),
            .SunHaze = Color::Hex(0xF0A040),
            .FogStart = 25,
            .FogHalfDistance = 480,
            .FogHeight = 200},
    .Sky = {.Zenith = Color::Hex(0x2E4490),
            .Horizon = Color::Hex(0xC896A8),
            .DiscColor = Color::Hex(0xFFCE84),
            .DiscSize = 5.5f,
            .CloudCover = 0.5f,
            .CloudLight = Color::Hex(0xFFBE8C),
            .CloudShade = Color::Hex(0x8C6C9C)},
};

// The moon uses the sun's fields, so AddDaylight needs no case of its own for it.
const Daylight Night{
    .SunHeight = 20,
    .SunBearing = 32,
    .SunColor = Color::Hex(0x7FAEFF),
    .SunIntensity = 1.05f,
    .Firelight = 2.2f,
    .Air = {.AmbientSky = Color::Hex(0x4A68B4),
            .AmbientGround = Color::Hex(0x3C4C84),
            .FogColor = Color::Hex(0x283C6A),
            .SunHaze = Color::Hex(0x24345A),
            .FogStart = 20,
            .FogHalfDistance = 380,
            .FogHeight = 200},
    .Sky = {.Zenith = Color::Hex(0x060B22),
            .Horizon = Color::Hex(0x172A5A),
            .DiscColor = Color::Hex(0xD8E4FF),
            .DiscSize = 6,
            .Stars = 1,
            .CloudCover = 0.35f,
            .CloudLight = Color::Hex(0x40527E),
            .CloudShade = Color::Hex(0x18223F)},
};

const Daylight Morning{
    .SunHeight = 20,
    .SunBearing = 72,
    .SunColor = Color::Hex(0xFFD9A4),
    .SunIntensity = 1.5f,
    .Firelight = 0.4f,
    .Air = {.AmbientSky = Color::Hex(0xB49CD0),
            .AmbientGround = Color::Hex(0xA88884),
            .FogColor = Color::Hex(0xFAC0CA),
            .SunHaze = Color::Hex(0xD8B050),
            .FogStart = 10,
            .FogHalfDistance = 190,
            .FogHeight = 30},
    .Sky = {.Zenith = Color::Hex(0x5C86CC),
            .Horizon = Color::Hex(0xE4BCD0),
            .DiscColor = Color::Hex(0xFFE9B4),
            .DiscSize = 5,
            .CloudLight = Color::Hex(0xFFDCC8),
            .CloudShade = Color::Hex(0xC4A0C0)},
};

}  // namespace Daylights

void AddDaylight(SceneObject& object, const Daylight& daylight)
{
    auto& environment = object.Add<Environment>();
    environment.Air = daylight.Air;
    environment.Sky = daylight.Sky;

    auto& sun = object.AddChild("SunLight").Add<Light>();
    sun.Type = LightType::Directional;
    sun.Color = daylight.SunColor;
    sun.Intensity = daylight.SunIntensity;
    // The bearing says where the sun stands and the light must shine away from there, hence the
    // half turn: Day's 125 gives a yaw of 305, AfterNoon's -58 gives 122. The height serves as the
    // pitch.
    sun.GetTransform().SetEulerAngles({daylight.SunHeight, daylight.SunBearing + 180, 0});
}

float FirelightIn(const Daylight& daylight)
{
    return daylight.Firelight;
}

}  // namespace Thalor::Content
