// The clan's chat panel and its donations.

export default {
  clan_chat_menu_default_message_sender_name: 'کدخدا',
  clan_chat_menu_default_message:
    'یک دست صدا ندارد! عضو یک اتحادیه شو یا خودت یکی بساز تا اینجا با یارانت گپ بزنی و از آن‌ها کالا بگیری.',
  clan_chat_menu_no_clan_button_title: 'پیوستن به اتحادیه',
  clan_chat_menu_request_yes_button: 'پذیرش',
  clan_chat_menu_request_no_button: 'رد',

  clan_chat_menu_donation_request_button: 'درخواست کالا',
  clan_chat_menu_donation_request_accept_button: 'دریافت',
  donation_message_popup_request_title: 'به یارانت بگو چه لازم داری',
  donation_product_select_menu_ok_button_label: 'اهدا',
  donation_is_active: 'درخواست قبلی‌ات هنوز باز است',
  donation_storage_full_error: 'انبار دریافتی‌ها جا ندارد',
};
