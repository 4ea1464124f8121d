#pragma once

namespace verdalune::core::events {

namespace core_events {

/// The catalogue could not be fetched; the splash scene offers exit or retry.
struct GETALL_FAILED
{};

/// The login failed; the splash scene offers exit or retry.
struct LOGIN_FAILED
{};

} // namespace core_events

namespace gameplay_events {

/// The game scene is fully set up.
struct GAME_INITIALIZED
{};

} // namespace gameplay_events

namespace gameplay_messages {

/// Asks the shell to drop the running game and log in again.
struct RESTART_GAME
{};

/// Asks the shell for a new splash scene, which tries the server again.
struct RETRY_LOAD_FROM_SERVER
{};

/// The server turned this version of the client away (HTTP 501).
struct SHOW_FORCE_UPDATE_DIALOG
{};

/// The server is down for maintenance (HTTP 503).
struct SHOW_DOWN_FOR_MAINTENANCE_DIALOG
{};

} // namespace gameplay_messages

} // namespace verdalune::core::events
