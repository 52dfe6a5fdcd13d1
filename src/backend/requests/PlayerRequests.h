/*
 * Declares the player requests in two layers. PlayersRequest holds option types, whose UpdateArgs
 * writes their fields into the argument table, and static methods that queue one request each.
 * PlayerServer sits on top, fills the options from plain values and reports through its IDelegate,
 * to which it keeps only a reference.
 */
#pragma once

#include "backend/objects/PlayerRecords.h"
#include "backend/requests/BaseOptions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Server;

/// The requests of the player record.
struct PlayersRequest {
    struct UsersOptions : BaseOptions {
        // Sent as "player_ids", besides the id that GetUsers puts in the URI.
        std::vector<std::string> playerIDs;
        void UpdateArgs(eng::Table& args) const override;
    };
    // Partial update: fields left empty are not sent, so set only what should change.
    struct UpdateOptions : BaseOptions {
        std::string countryCode, facebookAuthCode, businessToken, name, facebookID, notificationToken, advertisingID,
            vendorID, adjustID;
        void UpdateArgs(eng::Table& args) const override;
    };
    struct UpdatePlayerAcquisitionDataOptions : BaseOptions {
        std::string playerID;
        // May be null; an empty table is then sent.
        std::shared_ptr<Player::Acquisition> acquisition;
        void UpdateArgs(eng::Table& args) const override;
        // Supplies the URI object of the request; the id is not written by UpdateArgs.
        const std::string& GetPlayerID() const { return playerID; }
    };

    /// The social sign-in, whose envelope carries these entries besides the usual ones.
    struct FBAuthOptions : BaseOptions {
        std::string authPlayerId, facebookId, businessToken, authToken, installId, locale, gameId, gameEditionId,
            gameEditionVersion;
        // Builds the envelope that FacebookaAuthenticate sends. The options have no UpdateArgs of
        // their own, so these fields appear only there.
        eng::Table GeneratePayload() const;
    };

    /// Runs first with every creation answer; the backend client keeps the new identity here.
    using NewUserCreatedCallback = std::function<void(const ResponseObjectHandler&)>;
    static void SetNewUserCreatedServerCallback(NewUserCreatedCallback callback);

    /// POST "users", forced and unsigned: the envelope carries the locale, the A/B groups and the vendor id.
    static std::string CreateUser(Server& server, const std::string& locale, ErrorCallback error,
                                  AnswerCallback success, AnswerCallback cache,
                                  const std::optional<eng::Table>& abGroups, const std::string& vendorId);
    // Needs the Server because it queues on it directly, as CreateUser does.
    static std::string GetUsers(Server& server, const std::string& playerId, const UsersOptions& options,
                                ErrorCallback error, AnswerCallback success, AnswerCallback cache);
    static std::string UpdateUser(const std::string& playerId, const UpdateOptions& options, ErrorCallback error,
                                  AnswerCallback success, AnswerCallback cache);
    // Takes no separate player id; it comes from the options.
    static std::string UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options,
                                                   ErrorCallback error, AnswerCallback success);
    static std::string FacebookaAuthenticate(const FBAuthOptions& options, ErrorCallback error, AnswerCallback success,
                                             AnswerCallback cache);
};

/// The player facade that the player handler owns.
class PlayerServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        // Called after a fetch or an update, with a player that is not null.
        virtual void HandlePlayer(const std::shared_ptr<Player>& player,
                                  const std::shared_ptr<ResponseObjectHandler>& answer) = 0;
        // The player is not null and has a non-empty objectID, as CreateUser checks both first.
        virtual void PlayerCreated(const std::shared_ptr<Player>& player) = 0;
        // Shared by failed creations, fetches and updates, with no detail of which one failed.
        virtual void Error() = 0;
    };

    // The delegate is not owned and must outlive this object and its pending callbacks.
    explicit PlayerServer(IDelegate& delegate);
    void CreatePlayer(Server& server, const std::optional<eng::Table>& abGroups, const std::string& locale,
                      const std::string& vendorId);
    void GetPlayer(Server& server, const std::string& playerId);
    // This and the next three setters each send one field through Update; an empty value adds no
    // field to the request.
    void UpdatePlayer(const std::string& playerId, const std::string& countryCode);
    void UpdatePlayerAdvertisingID(const std::string& playerId, const std::string& advertisingId);
    void UpdatePlayerVendorID(const std::string& playerId, const std::string& vendorId);
    void UpdatePlayerNotificationToken(const std::string& playerId, const std::string& token);
    // Reports nothing to the delegate, whether it succeeds or fails.
    void UpdateAcquisition(const std::string& playerId, std::shared_ptr<Player::Acquisition> acquisition);

private:
    void Update(const std::string& playerId, PlayersRequest::UpdateOptions options);
    // Logs the code and status of a failed creation, then calls Error on the delegate.
    void NewPlayerError(const ErrorTable& error);
    IDelegate& m_delegate;
};

}  // namespace backend
