// The words of the dialogs and widgets that all screens share.

export default {
  yes_button_label: 'بله',
  no_button_label: 'نه',
  help_label: 'راهنما',
  loading: 'در حال بارگذاری',
  minute: 'دقیقه',
  levelRequiredText: 'نیاز به سطح %d',
  rainbow_consume_confirm_message: 'برای تأیید دوباره بزن',
};
