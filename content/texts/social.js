// The clan office's menu, the feed, the player search and the avatar editor.

export default {
  social_title: 'همسایه‌ها',
  clan_office_help: [
    'در بخش خبرها می‌بینی چه کسی به مزرعه‌ات سر زده، از تو خرید کرده یا به تو محصول بخشیده است.',
    'روی هر کشاورز بزن تا از مزرعه‌اش دیدن کنی یا با او دوست شوی. اگر کشت پژمرده‌اش را زنده کنی، تجربه می‌گیری.',
    'بخش برترین‌ها کشاورزها را به ترتیب اعتبار نشان می‌دهد. برای پیدا کردن یک آشنا، دست‌کم چهار حرف از نامش را جست‌وجو کن.',
    'هر چه از بازار بخری یا هدیه بگیری در بخش دریافتی‌ها می‌ماند. با رنگین‌کمان می‌توانی جای بیشتری باز کنی.',
  ].join('\n'),
  social_tab_title: 'خبرها',
  my_friends_tab_title: 'دوستان',
  leaderboard_tab_title: 'برترین‌ها',
  messages_tab_title: 'پیام‌ها',
  social_menu_search_button_label: 'جست‌وجو',
  remove_friend_label: 'حذف دوست',

  social_feed_popup_title: 'خبرها',
  social_feed_visit_text: 'به مزرعه‌ات سر زد',
  social_feed_revive_text: 'کشت تو را زنده کرد',
  social_feed_bought_product_text: 'از غرفه‌ات خرید کرد',
  social_feed_add_friend_text: 'با تو دوست شد',
  social_feed_like_text: 'مزرعه‌ات را پسندید',
  social_feed_request_confirmed: 'درخواستت را پذیرفت',
  social_feed_request_rejected: 'درخواستت را رد کرد',
  social_feed_evicted_from_clan: 'تو را از اتحادیه اخراج کرد',
  social_feed_role_upgraded: 'مقامت را بالا برد',
  social_feed_role_degraded: 'مقامت را پایین آورد',
  social_feed_donated: 'به تو %s بخشید',
  social_feed_time_just_now: 'همین حالا',
  social_feed_time_n_mins_ago: '%d دقیقه پیش',
  social_feed_time_n_hours_ago: '%d ساعت پیش',
  social_feed_time_n_days_ago: '%d روز پیش',
  social_feed_time_n_weeks_ago: '%d هفته پیش',

  search_menu_title: 'جست‌وجو',
  search_input_title: 'نام کشاورز',

  edit_avatar_menu_title: 'نشان من',
  edit_avatar_menu_sticker_tab_title: 'برچسب',
  edit_avatar_menu_color_tab_title: 'رنگ',
  edit_avatar_menu_pattern_tab_title: 'نقش',
  edit_avatar_menu_submit_button_label: 'ثبت',
};
