// The game service's panel on the home screen: the player's profile, signing in and out, and the way to the
// leaderboards and achievements.
#pragma once

#include "platform/graphics/Texture.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Button;
class Image;
class Text;

class PlayCenterController : public Overlay, public Singleton<PlayCenterController> {
public:
    PlayCenterController() : Overlay(OverlayKind::PlayCenter) {}

    void display() override;
    void updateButtons();
    void updateGoogleProfile();
    void authenticationSucceeded();
    void authenticationFailed(int error);
    void signedOut();
    void updateProfileImage(const TexturePtr& picture);
    void updatePicture(const std::string& url);

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override { updateButtons(); }

private:
    Handle<Object> loginButtonGO;
    Handle<Object> signoutIconGO;
    Handle<Button> leaderbordButton;
    Handle<Button> achievementButton;
    Handle<Button> missionButton;
    Handle<Image> userPhoto;
    std::string defaultPhoto;
    Handle<Text> userName;
};

}  // namespace brakmoor
