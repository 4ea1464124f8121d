#pragma once

namespace verdalune::core::events {

namespace gameplay_events {

/// Asks for the sound of collecting a factory product.
struct ReadyFactoryProductClaimedEvent
{};

} // namespace gameplay_events

namespace gameplay_messages {

/// An entry of a menu was clicked.
struct SOUND_SYSTEM_PLAY_MENU_CLICK
{};

/// A menu was closed or left.
struct SOUND_SYSTEM_PLAY_MENU_CANCEL
{};

} // namespace gameplay_messages

} // namespace verdalune::core::events
