// The map's panel for missions, police chases and custom races: the player picks a light, or buys one.
#pragma once

#include "menus/map/LevelData.h"

namespace brakmoor {

class Button;
class Text;

class WeatherPanel : public Component {
public:
    /// For the current game type. `level` must outlive the panel.
    void show(const LevelData& level);
    Button& playButton() const { return *weatherNextButton; }

protected:
    void bind(Bindings& scene) override;

private:
    void updateWeathers();
    void chooseWeather(WeatherType weather);
    int priceOf(WeatherType weather) const;
    void buttonWeatherClicked(Object& weatherButtonObj);
    void buttonBuyWeather();
    void gotoGame();

    const LevelData* level_ = nullptr;
    /// Named by their WeatherType.
    std::vector<Handle<Toggle>> weathers;
    Handle<Object> weatherBuyButton;
    Handle<Button> weatherNextButton;
    Handle<Text> weatherTitle;
    Handle<Text> weatherComment;
};

}  // namespace brakmoor
