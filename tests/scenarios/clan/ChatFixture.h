/*
 * Sets up a clan chat between the game under test and a mate driven straight from the test. What
 * the player does goes through the stage, while the mate's lines travel over her own socket and
 * the deeds of others are direct calls to the server. Helpers settle before they return, so the
 * game has taken in the news when rows are read.
 */
#pragma once

#include "display/ui/clan/chat/ClanChatMessage.h"
#include "display/ui/kit/Text.h"
#include "engine/net/SocketIoClient.h"
#include "support/GameScenario.h"
#include "support/HudReading.h"

namespace support {

/// The player leads a closed clan of their own, and has one mate, who has a socket of her own.
class ChatFixture : public GameScenario
{
protected:
    using Row = verdalune::display::ui::ClanChatMessage;
    using Texts = std::vector<std::string>;

    // The further overrides are pasted behind the clan, so they must begin with a comma. The mate
    // joins after the start, since the clan's id is known from then on.
    void startInClan(const std::string& preset = "young", const std::string& moreOverrides = {})
    {
        start(preset, R"({"name":"نیما", "clan":{"name":"سرو", "membership":2})" + moreOverrides + "}");
        mate = addToClan("شیرین", "member");
        connectMate();
    }

    void connectMate()
    {
        // Replaces any earlier socket, so this can be called again after the server has dropped
        // the connections.
        mateSocket_.emplace(server.url());
        mateSocket_->on("clan_message", [this](const std::string& payload) { mateHeard += payload; });
        mateSocket_->emit("register_user", std::to_string(mate.playerId));
        // Lines are relayed over the sockets, so both must be registered before the first one is
        // sent.
        ASSERT_TRUE(
            waitFor([this] { return server.hasSocketOf(account.playerId) && server.hasSocketOf(mate.playerId); }));
    }

    DevServer::Account addToClan(const std::string& name, const std::string& role)
    {
        const JsonObject clan = JsonObject().add("id", account.clanId).add("role", role);
        return addPlayer("grown", JsonObject().add("name", name).add("clan", clan).toString());
    }

    /// Returns once the server has relayed the line.
    void mateSays(const std::string& line)
    {
        // Cleared first, or an earlier line would end the wait below at once. The server sends the
        // mate her own line too, which is how its relay is noticed.
        mateHeard.clear();
        const JsonObject message =
            JsonObject().add("clanId", account.clanId).add("type", 1).add("content", JsonObject().add("Message", line));
        mateSocket_->emit("send_message_to_clan", message.toString());
        ASSERT_TRUE(waitFor([this] { return mateHeard.find("Message") != std::string::npos; }));
        settle();
    }

    // Adds the id of the player's clan to the body, so the actor always acts upon that clan.
    Json act(const DevServer::Account& actor, const std::string& operation, JsonObject body = {})
    {
        const Json answer = server.call(actor, operation, body.add("ClanId", account.clanId));
        settle();
        return answer;
    }

    void toggleChat()
    {
        player.tap("chat_open_button");
        settle();
        wait(0.5);
    }

    bool isChatOpen() const { return sees(stage, "chat_rows"); }

    /// From the top down.
    std::vector<Row*> rows() const
    {
        std::vector<Row*> shown = stage.shown<Row>();
        // The stage's order says nothing about height. As y grows upwards, the largest comes
        // first.
        std::ranges::sort(shown, std::greater(), [](const Row* row) { return row->position().y; });
        return shown;
    }

    Texts lines() const
    {
        Texts texts;
        // Every row is expected to have a text, as the result is used without a check.
        for (const Row* row : rows())
            texts.push_back(*textIn(*row->findByName("text")));
        return texts;
    }

    static std::string notice(const std::string& id) { return verdalune::display::ui::kit::text(id); }

    DevServer::Account mate;
    std::string mateHeard;

private:
    // Declared after mateHeard and so destroyed before it, because the socket's handler writes
    // there.
    std::optional<engine::SocketIoClient> mateSocket_;
};

} // namespace support
