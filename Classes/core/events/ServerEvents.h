#pragma once

#include <string>

// What the request queue, the account requests and the socket report.
namespace verdalune::core::events::core_events {

struct ServerRequestQueueLengthChangedEvent
{
    int queueLength = 0;
};

/// An answer has emptied the request queue.
struct SERVER_REQUESTS_SUCCEED
{};

} // namespace verdalune::core::events::core_events

namespace verdalune::core::events::gameplay_events {

struct EMAIL_SENT
{};
struct EMAIL_VERIFIED
{};

/// The finger was lifted after sowing, or after harvesting: what the drag did can now be told to the server.
struct CROP_PLANT_TOUCH_ENDED
{};
struct CROP_HARVEST_TOUCH_ENDED
{};

} // namespace verdalune::core::events::gameplay_events

namespace verdalune::core::events::debug_events {

/// An operation was answered with a status other than 200. Credentials in the bodies are masked.
struct HttpRequestFailedEvent
{
    std::string requestBody;
    std::string url;
    std::string responseBody;
    std::string errorText;
    int statusCode = 0;
};

struct SOCKET_SERVER_HEARTBEAT_RECEIVED
{};

} // namespace verdalune::core::events::debug_events
