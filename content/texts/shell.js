// Connection trouble, leaving the game, store purchases and the reminders shown while the game is closed.

export default {
  network_error: 'ارتباط با سرور برقرار نشد. اینترنت را بررسی کن و دوباره امتحان کن.',
  retry_button_label: 'تلاش دوباره',
  exit_button_label: 'خروج',
  quit_game_confrim: 'می‌خواهی از بازی بیرون بروی؟',

  purchase_in_prgress: 'در حال بررسی خرید...',
  purchase_success: 'خرید انجام شد. مبارکت باشد!',
  purchase_failed: 'خرید انجام نشد.',

  notification_return_to_game: 'دل اهالی ده برایت تنگ شده. سری به مزرعه بزن!',
  notification_product_ready: 'محصولت آماده است. بیا برش دار!',
  notification_factory_ready: 'ساخت کارگاهت تمام شد!',
  notification_mining_finished: 'معدنچی‌ها دست پر برگشته‌اند!',
  notification_crop_is_about_to_expire: 'زود بیا! محصولت دارد پژمرده می‌شود.',
  notification_current_quest_cooldown_finished: 'سفارش تازه‌ای به دهیاری رسیده است.',
};
