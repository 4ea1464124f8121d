// The HUD and the questions that it asks.
export default {
  ask_to_buy_rainbow: 'رنگین‌کمان کافی نداری. می‌خواهی به فروشگاه رنگین‌کمان سر بزنی؟',
  billboard_text: 'می‌خواهی یک آگهی کوتاه ببینی و جایزه بگیری؟',
  daily_mission_is_not_unlocked: 'مأموریت‌های روزانه در سطح %d باز می‌شوند',
  clan_hud_no_clan_clan_label: 'بدون اتحادیه',
};
