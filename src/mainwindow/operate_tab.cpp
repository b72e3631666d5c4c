#include "mainwindow/window1.h"

#include "amplifier/status_decoder.h"

#include <QScopedValueRollback>

namespace zmr {
namespace {

constexpr Millis kPollPeriod = 1000ms;
constexpr int kChosenBandTextSize = 18;

QLineEdit* NewReading(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

/// After the first band they stand in pairs, the higher one under the lower.
QRect BandPlace(int band)
{
    const bool lowerRow = band > 0 && band % 2 == 0;
    return {50 + 62 * ((band + 1) / 2), lowerRow ? 343 : 311, 50, 20};
}

void Light(QLabel& indicator, bool lit)
{
    indicator.setEnabled(lit);
    SetTextStyle(indicator, kDefaultTextSize, lit);
}

} // namespace

void Window1::CreateOperateTab(Layout& layout)
{
    QWidget* tab = AddTab("Operate");
    const auto live = [this](auto* control) {
        m_liveControls.push_back(control);
        control->setEnabled(false);
        return control;
    };
    const auto label = [&](const char* text) { return live(NewLabel(tab, text, Qt::AlignRight)); };

    for (QLineEdit** field : {&PAVoltage, &PACurrent, &Temperature, &Band, &Power, &SWR})
        *field = live(NewReading(tab));
    auto* faultGroup = live(new QGroupBox("Current Fault", tab));
    CurrentFault = NewReading(faultGroup);
    auto* bandGroup = live(new QGroupBox("Band Selected", tab));
    Oper = live(NewLabel(tab, "Oper", Qt::AlignHCenter));
    Stby = live(NewLabel(tab, "Stby", Qt::AlignHCenter));
    ClearCurrentFaultButton = NewButton(tab, "Clear");
    OperStby = NewButton(tab, "Operate");
    m_liveControls.push_back(OperStby);
    OnOff = NewButton(tab, "ON");

    layout.Place({
        {label("PA Voltage:"), "StaticText24", {30, 52, 82, 20}},
        {PAVoltage, "PAVoltage", {124, 52, 80, 22}},
        {label("PA Current:"), "StaticText25", {30, 86, 82, 20}},
        {PACurrent, "PACurrent", {124, 86, 80, 22}},
        {label("Temperature:"), "StaticText26", {216, 51, 94, 20}},
        {Temperature, "Temperature", {322, 51, 80, 22}},
        {label("Band:"), "StaticText27", {267, 84, 43, 20}},
        {Band, "Band", {322, 84, 80, 22}},
        {label("Power:"), "StaticText28", {431, 52, 50, 20}},
        {Power, "Power", {493, 52, 80, 22}},
        {label("SWR:"), "StaticText29", {387, 85, 94, 20}},
        {SWR, "SWR", {493, 85, 80, 22}},
        {faultGroup, "GroupBox4", {38, 146, 156, 100}},
        {CurrentFault, "CurrentFault", {58, 179, 117, 22}},
        {Oper, "Oper", {283, 186, 42, 20}},
        {bandGroup, "GroupBox5", {38, 277, 385, 102}},
        {Stby, "Stby", {341, 186, 42, 20}},
        {ClearCurrentFaultButton, "ClearCurrentFaultButton", {86, 212, 60, 20}},
        {OperStby, "OperStby", {283, 218, 100, 20}},
        {OnOff, "OnOff", {495, 327, 60, 20}},
    });
    // The label "SWR:" reaches under the band field.
    Band->raise();

    std::vector<QWidget*> focusOrder{ClearCurrentFaultButton};
    for (int band = 0; band < kBandCount; ++band) {
        BandSelected[band] = NewButton(bandGroup, kBandCaptions[band]);
        layout.Place({{BandSelected[band], "BandSelected", BandPlace(band)}});
        connect(BandSelected[band], &QPushButton::clicked, this, [this, band] { BandSelected_Action(band); });
        focusOrder.push_back(BandSelected[band]);
    }
    focusOrder.insert(focusOrder.end(),
                      {OperStby, OnOff, CurrentFault, PAVoltage, PACurrent, Temperature, Band, Power, SWR});
    SetFocusOrder(focusOrder);

    connect(ClearCurrentFaultButton, &QPushButton::clicked, this, [this] { Commands::ClearFault(*Serial1); });
    OnClick(OperStby, &Window1::OperStby_Action);
    OnClick(OnOff, &Window1::OnOff_Action);
}

/// When the tab is shown, fits it to the firmware status and polls whatever answers.
void Window1::StartPolling()
{
    if (Globals::m_TabPanel != kOperateTab)
        return;
    // Without a port the last readings must not pass for live ones, nor "OFF" seem to have worked.
    const bool reachable =
        Serial1->IsOpen() && !DeviceRefused() && Globals::m_FirmwareStatus != FirmwareStatus::Unknown;
    const bool running = reachable && Globals::m_FirmwareStatus == FirmwareStatus::Main;
    EnableControls(running);
    OnOff->setEnabled(reachable);
    if (!reachable)
        return;
    OnOff->setText(running ? "OFF" : "ON");
    Timer1.StartRepeating(kPollPeriod);
}

void Window1::Timer1_Action()
{
    if (!m_portTaken)
        Commands::Poll(*Serial1);
}

void Window1::processZMRdata()
{
    const StatusReadings readings = DecodeStatus(Globals::m_ZMRdata);
    // Replies that were under way when the amplifier was switched off say nothing of the present.
    if (Globals::m_FirmwareStatus != FirmwareStatus::Main)
        return;

    const std::pair<QLineEdit*, const std::optional<QString>&> values[] = {
        {PAVoltage, readings.voltage},
        {PACurrent, readings.current},
        {Temperature, readings.temperature},
        {Power, readings.power},
        {SWR, readings.swr}};
    for (const auto& [field, value] : values) {
        if (value)
            field->setText(*value);
    }
    if (readings.band) {
        Globals::m_BandNumber = *readings.band;
        ShowBand(Globals::m_BandNumber);
    }
    if (readings.fault)
        CurrentFault->setText(Globals::FaultCodes.value(2 * *readings.fault));
    if (readings.state) {
        Light(*Oper, readings.state == OperateState::Operate);
        Light(*Stby, readings.state == OperateState::Standby);
        OperStby->setEnabled(readings.state != OperateState::Neither);
        OperStby->setText(readings.state == OperateState::Operate ? "Standby" : "Operate");
    }
    if (readings.bootLoaderAnswers) {
        Commands::FollowToBootLoader(*Serial1);
        StartPolling();
    }
}

void Window1::ShowBand(int band)
{
    for (int i = 0; i < kBandCount; ++i)
        SetTextStyle(*BandSelected[i], i == band ? kChosenBandTextSize : kDefaultTextSize, i == band);
    Band->setText(BandLabel(band));
}

void Window1::BandSelected_Action(int band)
{
    if (DeviceRefused())
        return; // the band would be shown as chosen
    Commands::SelectBand(*Serial1, band);
    ShowBand(band);
}

void Window1::OperStby_Action()
{
    Commands::SetOperate(*Serial1, OperStby->text() == "Operate");
}

void Window1::OnOff_Action()
{
    if (DeviceRefused())
        return; // the window would take the amplifier for switched
    const QScopedValueRollback switching(mStartup, true);
    if (OnOff->text() == "OFF")
        Commands::SwitchOff(*Serial1);
    else
        Commands::SwitchOn(*Serial1);
    StartPolling();
}

} // namespace zmr
