#pragma once

#include <QColor>
#include <QWidget>

// What the three working screens share: they open maximized over a blue-to-white gradient with
// their content on one centred panel of the design size, and closing one, by its exit control
// or the window's close box, brings the main menu back.
class SchermoPieno : public QWidget
{
    Q_OBJECT
public:
    explicit SchermoPieno(QWidget* parent = nullptr);

protected:
    /** The panel kept centred; call once after setupUi. */
    void impostaPannello(QWidget* pannello);

    /** Runs when the screen closes, before the menu comes back. */
    virtual void inChiusura() { }

    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* m_pannello = nullptr;
};
