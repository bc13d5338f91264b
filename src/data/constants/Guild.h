#pragma once

// A guild's roles, its ways of joining and what founding one costs.

#include <array>
#include <string_view>

namespace Stonefray::Constants {

constexpr int CreateGuildCostGold = 2500;
constexpr int GuildInvite_Open = 0;
constexpr int GuildInvite_Closed = 1;
constexpr int GuildInvite_InviteOnly = 2;

constexpr char GuildRole_Member[] = "member";
constexpr char GuildRole_Elder[] = "elder";
constexpr char GuildRole_CoLeader[] = "coleader";
constexpr char GuildRole_Leader[] = "leader";
constexpr char GuildRole_None[] = "none";
/// Lowest rank first.
constexpr std::array<std::string_view, 4> GuildRole_Order{GuildRole_Member, GuildRole_Elder, GuildRole_CoLeader,
                                                          GuildRole_Leader};

} // namespace Stonefray::Constants
