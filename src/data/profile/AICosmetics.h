#pragma once

/// The items that computer opponents wear. An id is repeated to make it more likely; 0 is "none".
namespace Stonefray::AICosmetics {

inline constexpr int Banners[]{2174, 2174, 2174, 2174, 2123, 2125, 2128, 2130, 2133, 2122};
inline constexpr int Avatars[]{2117, 2117, 2117, 2117, 2116, 2117, 2118, 2119, 2120};
inline constexpr int Borders[]{2146, 2146, 2146, 2140, 2146, 2145, 2142, 2143};
inline constexpr int Decals[]{0, 0, 0, 0, 0, 2163, 2166};
inline constexpr int HitEffects[]{2176, 2176, 2176, 2176, 2160, 2161, 2162};
inline constexpr int Titles[]{2201, 2201, 2201, 2201, 2201, 2206, 2212, 2209, 2208};

} // namespace Stonefray::AICosmetics
